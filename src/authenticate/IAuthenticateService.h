#pragma once

#include "authenticate/FriendInvitation.h"
#include "platform/runtime/Owner.h"

#include <functional>
#include <optional>
#include <string>

namespace fretzel {

/// Signs the user in, and is the screens' way to the social network.
///
/// One login road runs at a time: `authenticate` and `authenticateFbUser` take over from a road that has not
/// answered yet, whose callback is then never called.
class IAuthenticateService {
public:
    /// Called at most once.
    using Callback = std::function<void(bool isAuthenticated)>;

    virtual ~IAuthenticateService() = default;

    /// Whether one of the two roads has succeeded since the start or the last `reset`.
    [[nodiscard]] virtual bool isAuthenticated() const = 0;

    /// The automatic login at start: by the open social session, else the server's cookies, else the stored
    /// login. On true the context has its user.
    virtual void authenticate(OwnerRef owner, Callback callback) = 0;

    /// Whether the social network's session is open.
    [[nodiscard]] virtual bool isFacebookAuthenticated() const = 0;

    /// Logs in through the social network. The busy overlay may be up when the callback runs, and is the
    /// caller's to remove. A login that the user cancels before anything else has happened gets no answer.
    virtual void authenticateFbUser(OwnerRef owner, Callback callback) = 0;

    /// After a logout: forgets the login, abandons a road under way and closes the social session.
    virtual void reset() = 0;

    /// The social session's token; never the empty text.
    [[nodiscard]] virtual std::optional<std::string> fbAccessToken() const = 0;

    /// Answers whether the application may publish; false at once without a social session.
    virtual void askFacebookPublishPermissions(OwnerRef owner, Callback callback) = 0;

    virtual void inviteFacebokFriends(const std::string& title, const std::string& message, OwnerRef owner,
                                      InvitationCallback callback) = 0;

    /// Reports the application's install to the social network.
    virtual void publishFacebookAddInstall() = 0;
};

} // namespace fretzel
