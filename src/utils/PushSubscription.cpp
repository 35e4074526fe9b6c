/*
 * Links the push service to the rest of the app. Tokens go to the user's profile on the server,
 * and payload texts are parsed into the notification data, either as messages arrive or from the
 * pending payload when the device proves to be registered already.
 */
#include "utils/PushSubscription.h"

#include "context/AppContext.h"
#include "context/BuildSettings.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Text.h"
#include "utils/ApiHelper.h"
#include "utils/JsonUtil.h"

namespace fretzel {
namespace {

constexpr std::string_view ALREADY_REGISTERED = "registrationID:";
constexpr std::string_view NO_PAYLOAD = "false";

void postPushToken(const std::string& registrationId) {
    ApiHelper::updateUserProfile({{"push_token", registrationId}, {"platform", AppContext::platform()}});
}

} // namespace

PushSubscription::PushSubscription() {
    Runtime::push().registered.connect(this, postPushToken);
    Runtime::push().messageReceived.connect(
        this, [](const std::string& payload) { AppContext::setNotificationData(stringToObj(payload)); });
}

void PushSubscription::subscribePushNotification() {
    const std::string answer = Runtime::push().registerDevice(AppContext::settings().pushSenderId);
    if (answer.find(ALREADY_REGISTERED) == std::string::npos)
        return;
    // "registrationID:abc" gives "abc". The cut is at the first ":", so a token that holds one
    // itself stays whole.
    postPushToken(answer.substr(answer.find(':') + 1));
    takePendingPayload();
}

void PushSubscription::takePendingPayload() {
    const std::string text = Runtime::push().pendingPayload();
    if (text == NO_PAYLOAD)
        return;
    Json payload = stringToObj(text);
    const Json& id = JsonUtil::field(payload, "id");
    if (id == _lastNotifiedCourseId)
        return;
    // Copied before the payload is moved away, since `id` may refer into it.
    _lastNotifiedCourseId = id;
    AppContext::setNotificationData(std::move(payload));
}

Json PushSubscription::stringToObj(std::string_view str) {
    Json payload = Json::object();
    for (const std::string& pair : Text::split(str, ',')) {
        const auto pieces = Text::split(pair, ':');
        const bool hasValue = pieces.size() > 1 && pieces[1] != "null";
        // "id:7,title:null" gives the text "7" for "id" and null for "title".
        payload[pieces[0]] = hasValue ? Json(pieces[1]) : Json();
    }
    return payload;
}

} // namespace fretzel
