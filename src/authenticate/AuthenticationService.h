#pragma once

#include "authenticate/IAuthenticateService.h"
#include "authenticate/IFacebook.h"
#include "http/ServerAnswer.h"

#include <memory>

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
        bool mustBeAnswered =
            false; ///< The caller may be behind an overlay, so a cancelled login ends the road.
        bool showsOverlay = false; ///< This service has put the busy overlay up.
    };

    void begin(OwnerRef owner, Callback callback);
    void finish(bool succeeded);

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
    Owner _road{this}; ///< Owns whatever the road under way waits for.
};

} // namespace fretzel
