#pragma once

#include "platform/runtime/Owner.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace fretzel {

/// Gives the server the device's push token, and leaves the payloads of push messages in
/// `AppContext::notificationData()`. It listens to the push service for as long as it lives; the platform
/// entry holds the one instance.
class PushSubscription : private Owner {
public:
    PushSubscription();

    /// Registers the device. When it is registered already, posts its token and takes the pending payload,
    /// unless that has the same "id" as the pending payload taken last.
    void subscribePushNotification();

    /// Reads "key:value,key:value" into an object of texts. A value that is missing or "null" reads as null,
    /// whatever follows a second ":" is dropped, and nothing is trimmed or decoded.
    [[nodiscard]] static nlohmann::json stringToObj(std::string_view str);

private:
    void takePendingPayload();

    /// A text, or null after a payload without an id.
    nlohmann::json _lastNotifiedCourseId = "";
};

} // namespace fretzel
