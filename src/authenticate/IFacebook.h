#pragma once

#include "authenticate/FriendInvitation.h"
#include "platform/runtime/Owner.h"
#include "platform/runtime/Signal.h"

#include <functional>
#include <string>

namespace fretzel {

/// The social network as the authentication service needs it: operations with callbacks. A callback may be
/// empty, and stays kept until the next call that sets it.
class IFacebook {
public:
    struct FbUser {
        std::string accessToken; ///< Empty without an open session.
    };

    struct LoginResult {
        bool isAuthenticated = false;
        std::string error; ///< The social network's message, after a failed login.
        int code = 0;      ///< Its error code, after a failed login.
    };
    using LoginCallback = std::function<void(const LoginResult&)>;

    virtual ~IFacebook() = default;

    /// Whether a session is open.
    [[nodiscard]] virtual bool isFacebookAuthenticated() const = 0;

    [[nodiscard]] virtual FbUser fbUser() const = 0;

    /// Offers the social network's login, or answers at once when a session is open. A cancelled login is not
    /// answered; `loginCancelled` tells of it.
    virtual void authenticate(OwnerRef owner, LoginCallback callback) = 0;

    /// Answers at once and leaves the session open.
    virtual void logout(const std::function<void()>& callback) = 0;

    /// Closes the session. The callback waits for the social network's report, which may never come.
    virtual void reset(OwnerRef owner, std::function<void()> callback) = 0;

    /// Asks for the permission to publish; answers false at once without a session. The callback takes the
    /// place of that of `authenticate`.
    virtual void askPublishPermissions(OwnerRef owner, LoginCallback callback) = 0;

    virtual void inviteYourFriends(const std::string& title, const std::string& message, OwnerRef owner,
                                   InvitationCallback callback) = 0;

    virtual void publishInstall() = 0;

    /// The user closed the social network's login without logging in.
    Signal<> loginCancelled;
};

} // namespace fretzel
