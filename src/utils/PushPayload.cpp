/*
 * Takes the waiting notification data once, adds the user's e-mail and reports it to analytics. A
 * payload with an id first has its course loaded and opened, so that the report can carry the
 * course's title.
 */
#include "utils/PushPayload.h"

#include "context/AppContext.h"
#include "model/UserCourse.h"
#include "utils/ApiHelper.h"
#include "utils/FZAnalytics.h"

namespace fretzel::PushPayload {
namespace {

constexpr char EVENT[] = "Push notification";

void openCourse(Json payload, const Json& record) {
    AppContext::setCourse(std::make_shared<UserCourse>(record));
    payload["course name"] = AppContext::course()->title();
    AppContext::analytics().track(EVENT, payload);
}

} // namespace

void consume(const OwnerRef& owner, const std::function<void()>& next) {
    if (AppContext::notificationData().is_null()) {
        next();
        return;
    }
    Json payload = JsonUtil::toRecord(AppContext::notificationData());
    // Cleared before the request goes out, so a second call meanwhile finds nothing and goes
    // straight on.
    AppContext::setNotificationData(nullptr);
    payload["email"] = AppContext::userEmail();

    if (JsonUtil::text(payload, "id").empty()) {
        next();
        AppContext::analytics().track(EVENT, payload);
        return;
    }
    // On a failed answer no course is opened and nothing is tracked.
    ApiHelper::loadCourse(JsonUtil::integer(payload, "id"), owner, [payload, next](const Json& answer) {
        if (ServerAnswer::isSuccess(answer))
            openCourse(payload, JsonUtil::object(answer, "course"));
        next();
    });
}

} // namespace fretzel::PushPayload
