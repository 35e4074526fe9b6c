#pragma once

#include "authenticate/IFacebook.h"

namespace fretzel {

/// Turns the events of the platform's social-network extension into callbacks. On a device without the
/// extension it is inert: there is never a session, and only `logout` and `askPublishPermissions` answer.
class AndroidFacebook final : public IFacebook, private Owner {
public:
    AndroidFacebook();

    [[nodiscard]] bool isFacebookAuthenticated() const override;
    [[nodiscard]] FbUser fbUser() const override;
    void authenticate(OwnerRef owner, LoginCallback callback) override;
    void logout(const std::function<void()>& callback) override;
    void reset(OwnerRef owner, std::function<void()> callback) override;
    void askPublishPermissions(OwnerRef owner, LoginCallback callback) override;
    void inviteYourFriends(const std::string& title, const std::string& message, OwnerRef owner,
                           InvitationCallback callback) override;
    void publishInstall() override;

private:
    void listenToSession();
    void listenToRequests();

    LoginCallback _loginCallback;
    InvitationCallback _requestCallback;
    std::function<void()> _logoutCallback;
    bool _loggedInSincePermissionRequest = false;
};

} // namespace fretzel
