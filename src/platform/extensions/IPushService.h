#pragma once

#include "platform/runtime/Signal.h"

#include <string>

namespace fretzel {

/// The device's push-notification service.
class IPushService {
public:
    virtual ~IPushService() = default;

    /// Answers "registrationID:" and the id when the device is registered already. After any other answer
    /// `registered` may follow; without a push service the answer is empty.
    virtual std::string registerDevice(const std::string& senderId) = 0;

    /// The payload of the notification that opened the application; "false" when there is none.
    [[nodiscard]] virtual std::string pendingPayload() const = 0;

    /// Carries the registration id.
    Signal<const std::string&> registered;
    /// Carries the payload of a message that arrives while the application runs.
    Signal<const std::string&> messageReceived;
};

} // namespace fretzel
