#pragma once

#include "platform/runtime/Signal.h"

#include <map>
#include <string>
#include <vector>

namespace fretzel {

struct SocialError {
    /// The code of a login that this device cannot carry out at all.
    static constexpr int LOGIN_UNAVAILABLE = 9001;

    std::string message;
    int code = 0;
};

/// The social network's native extension. Every outcome comes later, as a signal.
class ISocialNetwork {
public:
    /// The result of the friend-request dialog: the entry "request", and one for each invited friend.
    using DialogResult = std::map<std::string, std::string>;

    virtual ~ISocialNetwork() = default;

    [[nodiscard]] virtual bool isSupported() const = 0;
    virtual void init(const std::string& applicationId) = 0;
    [[nodiscard]] virtual bool isSessionOpen() const = 0;
    /// Empty without an open session.
    [[nodiscard]] virtual std::string accessToken() const = 0;

    virtual void login(const std::vector<std::string>& readPermissions) = 0;
    virtual void logout() = 0;
    virtual void requestPublishPermissions(const std::vector<std::string>& permissions) = 0;
    virtual void showRequestDialog(const std::string& message, const std::string& title) = 0;
    virtual void publishInstall() = 0;

    Signal<> loggedIn;
    Signal<> loggedOut;
    Signal<> loginCancelled;
    Signal<const SocialError&> loginFailed;
    Signal<> publishPermissionGranted;
    Signal<> publishPermissionRefused;
    Signal<const DialogResult&> dialogFinished;
    Signal<> dialogCancelled;
    Signal<const SocialError&> dialogFailed;
    /// Carries the text of the response.
    Signal<const std::string&> graphResponded;
    Signal<const SocialError&> graphFailed;
};

} // namespace fretzel
