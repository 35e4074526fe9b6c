/*
 * Runs the authentication service against a fake backend and a fake social network. Three records
 * are compared: the server paths in their order, the requests made to the social network, and the
 * answers given to callers. Social events are dispatched by hand, and settle() lets the server's
 * part of the road finish before anything is expected of it. Several tests stop halfway along a
 * road to see what a cancel, a timeout, a new call or a reset does there.
 */
#include "dictionary/Dictionary.h"
#include "support/ServiceTest.h"
#include "utils/LocalStorage.h"

namespace fretzel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string LOGOUT = TestBackend::LOGOUT;
const std::string CHECK = TestBackend::SOCIAL_LOGIN;
const std::string PROFILE = "/api/v2/user/profile";
const SocialError NO_NETWORK{"No network", 7};

class AuthenticationServiceTest : public ServiceTest {
protected:
    // Forgets what was recorded while the base fixture was set up, so that the tests list only the
    // calls they cause.
    AuthenticationServiceTest() { social.calls.clear(); }

    IAuthenticateService::Callback keepOutcome() {
        return [this](bool isAuthenticated) { outcomes.push_back(isAuthenticated); };
    }

    void logInSocially(const char* token) {
        social.completeLogin(token);
        settle();
    }

    /// Starts with a token that the server refuses, up to where the road waits for the social logout.
    void startWithStaleToken() {
        social.token = "stale";
        service->authenticate(owner, keepOutcome());
        settle();
    }

    std::vector<bool> outcomes;
};

TEST_F(AuthenticationServiceTest, AutomaticLoginTriesEachWayInTurn) {
    // The order of the rows matters, because the backend, the token and the stored login carry
    // over. The last row still has the social token of the row above it, which is why its road
    // begins with the check.
    const struct {
        std::function<void()> arrange;
        std::vector<std::string> paths;
        bool succeeds;
    } cases[] = {
        {[] {}, {PROFILE, LOGOUT}, false},
        {[&] { backend.hasSession = true; }, {PROFILE}, true},
        // The profile has stored the login by now.
        {[&] { backend.hasSession = false; }, {PROFILE, LOGOUT, TestBackend::LOGIN, PROFILE}, true},
        {[&] { social.token = TestBackend::SOCIAL_TOKEN; }, {CHECK, PROFILE}, true},
        {[&] { backend.disconnect(TestBackend::PROFILE); }, {CHECK, PROFILE}, false},
    };
    for (const auto& [arrange, paths, succeeds] : cases) {
        service->reset();
        AppContext::setUser(nullptr);
        // Cleared after the reset and before the new road, so that requests of the reset are not
        // counted among this row's paths.
        http.requests().clear();
        arrange();
        service->authenticate(owner, keepOutcome());
        settle();
        EXPECT_EQ(backend.paths(), paths);
        EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(succeeds));
        EXPECT_EQ(service->isAuthenticated(), succeeds);
        EXPECT_EQ(AppContext::user() != nullptr, succeeds);
    }
}

TEST_F(AuthenticationServiceTest, SocialLoginLeavesItsOverlayToTheCaller) {
    EXPECT_EQ(service->fbAccessToken(), std::nullopt);
    service->authenticateFbUser(owner, keepOutcome());
    // The overlay is not shown while the social login is still open, only after it has completed.
    EXPECT_FALSE(presenter->busy);
    logInSocially(TestBackend::SOCIAL_TOKEN);
    EXPECT_TRUE(presenter->busy);
    EXPECT_EQ(presenter->busyText, AppContext::getText(Dictionary::LBL_BUSY_CONTROL_LOGIN_FACEBOOK_TXT));

    logInSocially(TestBackend::SOCIAL_TOKEN); // A stray event starts nothing.
    EXPECT_THAT(outcomes, ElementsAre(true));
    EXPECT_THAT(backend.paths(), ElementsAre(CHECK, PROFILE));
}

TEST_F(AuthenticationServiceTest, OverlayIsRemovedWhenTheCallerHasGone) {
    // The temporary Owner ends with this statement, so the callback must not run. The login still
    // completes, and the service itself takes down the overlay that the caller would have removed.
    service->authenticateFbUser(Owner(), keepOutcome());
    logInSocially(TestBackend::SOCIAL_TOKEN);
    EXPECT_TRUE(service->isAuthenticated());
    EXPECT_FALSE(presenter->busy);
    EXPECT_THAT(outcomes, IsEmpty());
}

TEST_F(AuthenticationServiceTest, RefusedTokenIsRetriedOnceUntilACheckSucceeds) {
    startWithStaleToken();
    // The refused check has led to a logout on both sides. Reporting the social one opens a new
    // login, and the second refusal ends the road with false.
    social.completeLogout();
    logInSocially("stale too");
    EXPECT_THAT(backend.paths(), ElementsAre(CHECK, LOGOUT, CHECK));
    EXPECT_THAT(social.calls, ElementsAre("logout", "login email"));
    EXPECT_THAT(outcomes, ElementsAre(false));

    // The one retry is spent and no check has succeeded since, so this road answers false without
    // waiting for a social logout.
    startWithStaleToken();
    EXPECT_THAT(outcomes, ElementsAre(false, false));

    // A successful check gives the retry back, which the stale token after it then uses.
    social.token = TestBackend::SOCIAL_TOKEN;
    service->authenticateFbUser(owner, keepOutcome());
    settle();
    startWithStaleToken();
    EXPECT_FALSE(service->isAuthenticated());
    social.completeLogout();
    // Far beyond the 10 seconds after which an unreported logout ends the road: that limit must
    // not cover the wait for a login.
    runtime.clock().advance(Seconds(600)); // The user is in no hurry.
    logInSocially(TestBackend::SOCIAL_TOKEN);
    EXPECT_THAT(outcomes, ElementsAre(false, false, true, true));
}

TEST_F(AuthenticationServiceTest, FailedSocialLoginIsRetriedByItsCode) {
    // These codes are answered with false at once, whereas code 7 below first causes a logout and
    // a second login.
    for (const int code : {0, 9001}) {
        service->authenticateFbUser(owner, keepOutcome());
        social.loginFailed.dispatch({"No", code});
        EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(false)) << code;
    }

    social.calls.clear();
    service->authenticateFbUser(owner, keepOutcome());
    social.loginFailed.dispatch(NO_NETWORK);
    settle();
    social.completeLogout();
    EXPECT_THAT(outcomes, IsEmpty());
    // The same code ends the retry, so it is tried once only. No login gave a token, hence no
    // check among the paths.
    social.loginFailed.dispatch(NO_NETWORK);
    EXPECT_THAT(outcomes, ElementsAre(false));
    EXPECT_THAT(backend.paths(), ElementsAre(LOGOUT));
    EXPECT_THAT(social.calls, ElementsAre("login email", "logout", "login email"));
}

TEST_F(AuthenticationServiceTest, CancellingIsAnsweredOnlyInARetry) {
    service->authenticateFbUser(owner, keepOutcome());
    // Outside a retry a cancelled login leaves the caller without an answer; in the retry below,
    // two cancels give exactly one.
    social.loginCancelled.dispatch();
    EXPECT_THAT(outcomes, IsEmpty());

    startWithStaleToken();
    social.completeLogout();
    social.loginCancelled.dispatch();
    social.loginCancelled.dispatch();
    EXPECT_THAT(outcomes, ElementsAre(false));
}

TEST_F(AuthenticationServiceTest, LogoutThatIsNeverReportedEndsTheRoad) {
    startWithStaleToken();
    EXPECT_THAT(outcomes, IsEmpty());
    runtime.clock().advance(Seconds(10));
    EXPECT_THAT(outcomes, ElementsAre(false));

    // A report that comes after the time limit must not open the login that it would have opened
    // in time.
    social.completeLogout();
    EXPECT_THAT(social.calls, ElementsAre("logout"));
}

TEST_F(AuthenticationServiceTest, ANewCallTakesTheRoadOverAndResetAbandonsIt) {
    backend.hasSession = true;
    service->authenticate(owner, [](bool) { FAIL() << "The first caller was answered"; });
    service->authenticate(owner, keepOutcome());
    settle();
    EXPECT_THAT(outcomes, ElementsAre(true));

    service->authenticate(owner, keepOutcome());
    // Called before settle(), while the road is still under way: its caller gets no answer, and
    // the session on the server no longer logs the user in.
    service->reset();
    settle();
    EXPECT_THAT(outcomes, ElementsAre(true));
    EXPECT_FALSE(service->isAuthenticated());
    EXPECT_THAT(social.calls, ElementsAre("logout"));
}

TEST_F(AuthenticationServiceTest, EveryPermissionRequestIsAnsweredOnceUnlessTheUserLogsOut) {
    social.token = "token";
    service->askFacebookPublishPermissions(owner, keepOutcome());
    service->askFacebookPublishPermissions(owner, keepOutcome());
    // The grant answers both open requests and the refusal after it finds none. The cancelled
    // login answers the third with false, and the reset drops the fourth, so the last grant
    // reaches nobody.
    social.publishPermissionGranted.dispatch();
    social.publishPermissionRefused.dispatch();
    service->askFacebookPublishPermissions(owner, keepOutcome());
    social.loginCancelled.dispatch();
    service->askFacebookPublishPermissions(owner, keepOutcome());
    service->reset();
    social.publishPermissionGranted.dispatch();
    EXPECT_THAT(outcomes, ElementsAre(true, true, false));
}

} // namespace
} // namespace fretzel::test
