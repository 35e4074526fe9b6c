#pragma once

#include "authenticate/IAuthenticateService.h"
#include "authenticate/IFacebook.h"
#include "http/ServerAnswer.h"

#include <memory>
#include <vector>

namespace fretzel {

/// Ties the server's login protocol to the social network.
class AuthenticationService final : public IAuthenticateService, private Owner {
public:
    explicit AuthenticationService(std::unique_ptr<IFacebook> facebook);

    [[nodiscard]] bool isAuthenticated() const override;
    void authenticate(OwnerRef owner, Callback callback) override;
    [[nodiscard]] bool isFacebookAuthenticated() const override;
    void authenticateFbUser(OwnerRef owner, Callback callback) override;
    void reset() override;
    [[nodiscard]] std::optional<std::string> fbAccessToken() const override;
    void askFacebookPublishPermissions(OwnerRef owner, Callback callback) override;
    void inviteFacebokFriends(const std::string& title, const std::string& message, OwnerRef owner,
                              InvitationCallback callback) override;
    void publishFacebookAddInstall() override;

private:
    /// Who waits for the road under way, and what they see meanwhile.
    struct Pending {
        OwnerRef owner = OwnerRef::forever();
        Callback callback;
        /// The login is on offer again, perhaps above an overlay, so cancelling it must end the road.
        bool isRetry = false;
        /// This service has put the busy overlay up.
        bool showsOverlay = false;
    };

    void begin(OwnerRef owner, Callback callback);
    void finish(bool succeeded);

    void answerPermissionRequests(bool isGranted);

    void resumeServerSession();
    void offerSocialLogin();
    void onSocialLogin(const IFacebook::LoginResult& result);
    void checkSocialToken();
    void onSocialTokenChecked(const nlohmann::json& answer);
    [[nodiscard]] bool useRetryAllowance();
    void logOutAndRetry();
    void retrySocialLogin();

    std::unique_ptr<IFacebook> _facebook;
    bool _isAuthenticated = false;
    bool _mayRetry = true;
    Pending _pending;
    /// A score waits here for its post, so no request may be lost to a later one or be answered twice.
    std::vector<Callback> _permissionRequests;
    Owner _road{this}; ///< Owns whatever the road under way waits for.
};

} // namespace fretzel
