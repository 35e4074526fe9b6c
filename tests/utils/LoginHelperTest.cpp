/*
 * Drives LoginHelper's logins, account creation and profile loading against a scripted server, and
 * compares what comes out: requests, overlays, analytics calls, the stored login and the answers
 * given to callbacks. A test scripts the backend, starts a call, may check the request just sent,
 * and then calls settle() so that the answers arrive and their effects can be checked. Much of the
 * state under test sits in static classes such as AppContext and LocalStorage, so the starting
 * state matters as much as the call.
 */
#include "utils/LoginHelper.h"

#include "dictionary/Dictionary.h"
#include "game/GameContext.h"
#include "game/GameStatus.h"
#include "model/AppProperties.h"
#include "model/User.h"
#include "support/ServiceTest.h"
#include "utils/LocalStorage.h"

namespace fretzel::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;
using Call = TestAnalytics::Call;

const std::string EMAIL = TestBackend::EMAIL;
const std::string PASSWORD = TestBackend::PASSWORD;
const Json PLATFORM = {{"platform", "AND"}};
// The expected analytics calls are compared with ElementsAre, so their order counts as well as
// their content: the identification comes first and the login event last.
const Call IDENTIFY{"identify", EMAIL};
const Call NAME_TAG{"nameTag", EMAIL};
const Call SOURCE{"registerOnce", "", {{"Source", "radio"}}};
const Call REGISTERED{"peopleIncrement", "Register", 1};

Call loginEvent(bool isSocial) {
    return {"track", "Login", {{"platform", "AND"}, {"Facebook login", isSocial}}};
}

// Looks the text up when the test runs, so an expectation follows the dictionary instead of
// repeating its wording.
LoaderParams overlayOf(const char* textKey) {
    return {AppContext::getText(textKey), 0.95};
}

class LoginHelperTest : public ServiceTest {
protected:
    // The flag is static state, and two tests expect it to become true. A value left over from an
    // earlier test would let them pass without the code having set it.
    LoginHelperTest() { AppContext::setLeftPlayer(false); }

    // Compares the form as a complete set in any order, so an extra field fails just like a
    // missing one. It looks at the latest request and therefore has to run before settle() lets a
    // follow-up request take that place.
    void expectPost(const std::string& path, const FormFields& fields) {
        EXPECT_EQ(http.last().url, SERVER + path);
        EXPECT_THAT(http.last().form, UnorderedElementsAreArray(fields));
    }

    // A reference to the recorder's own list, not a copy: emptying it with std::exchange() makes
    // the recorder start afresh for the second half of a test.
    std::vector<Call>& analytics = runtime.analytics().calls;
};

TEST_F(LoginHelperTest, FormLogin) {
    // The answer names a campaign source but has no is_new, so SOURCE is expected below and the
    // registration calls are not.
    const Json accepted = {{"status", "success"}, {"email", EMAIL}, {"campaign_source", "radio"}};
    backend.answer(TestBackend::LOGIN, accepted);
    LoginHelper::login(EMAIL, PASSWORD, owner, keepAnswer());
    expectPost("/j_spring_security_check", {{"j_username", EMAIL},
                                            {"j_password", PASSWORD},
                                            {"_spring_security_remember_me", "true"},
                                            {"json", "true"},
                                            {"mobile", "true"}});
    settle();
    EXPECT_THAT(answers, ElementsAre(accepted));
    EXPECT_THAT(overlays, ElementsAre(overlayOf(Dictionary::LBL_BUSY_CONTROL_LOGIN_TXT)));
    EXPECT_THAT(analytics, ElementsAre(IDENTIFY, SOURCE, NAME_TAG, loginEvent(false)));
}

TEST_F(LoginHelperTest, SocialCheckRegistersOnlyANewAccount) {
    // The empty callback is deliberate: the login must be reported to analytics even when nobody
    // waits for the answer.
    LoginHelper::fbSpringCheck(owner, {}, TestBackend::SOCIAL_TOKEN);
    expectPost("/j_spring_facebook_security_check", {{"json", "true"},
                                                     {"_spring_security_remember_me", "true"},
                                                     {"app", "TIMBERLUX"},
                                                     {"accessToken", TestBackend::SOCIAL_TOKEN},
                                                     {"platform", "AND"}});
    settle();
    // Takes the calls out while checking them, so that the second login below is compared with its
    // own calls alone.
    EXPECT_THAT(std::exchange(analytics, {}), ElementsAre(IDENTIFY, NAME_TAG, loginEvent(true)));
    EXPECT_FALSE(AppContext::leftPlayer());

    backend.answer(TestBackend::SOCIAL_LOGIN,
                   {{"status", "success"}, {"email", EMAIL}, {"is_new", true}, {"campaign_source", "radio"}});
    LoginHelper::fbSpringCheck(owner, {}, TestBackend::SOCIAL_TOKEN);
    settle();
    // For a new account the registration calls stand between the identification and the campaign
    // source, and the login event still follows.
    EXPECT_THAT(analytics, ElementsAre(IDENTIFY, Call{"track", "Register start", PLATFORM},
                                       Call{"track", "Register success", PLATFORM}, REGISTERED, SOURCE,
                                       NAME_TAG, loginEvent(true)));
    EXPECT_TRUE(AppContext::leftPlayer());
    EXPECT_THAT(overlays, IsEmpty());
}

TEST_F(LoginHelperTest, RefusedLoginsAreNotReportedToAnalytics) {
    // The refusal carries is_new and a campaign source on purpose. Code that read them without
    // checking the status first would leave registration or source calls behind.
    const Json refusal = {
        {"status", "fail"}, {"error", "no"}, {"is_new", true}, {"campaign_source", "radio"}};
    backend.answer(TestBackend::LOGIN, refusal);
    backend.answer(TestBackend::SOCIAL_LOGIN, refusal);
    LoginHelper::login(EMAIL, "wrong", owner, keepAnswer());
    // A missing token is sent as the text "null", not left out. This request is the second one, so
    // it is the one that http.last() returns.
    LoginHelper::fbSpringCheck(owner, keepAnswer(), std::nullopt);
    EXPECT_EQ(http.last().parameter("accessToken"), "null");
    settle();
    EXPECT_THAT(answers, ElementsAre(refusal, refusal));
    EXPECT_THAT(analytics, IsEmpty());
}

TEST_F(LoginHelperTest, NewAccountIsLoggedInAndTheCallbackHearsThatLogin) {
    // Creation succeeds while the login after it is refused. The callback's "locked" can then come
    // from nothing but the login, which shows whose answer it hears.
    backend.refuse(TestBackend::LOGIN, "locked");
    LoginHelper::createUser(EMAIL, PASSWORD, std::nullopt, owner, keepAnswer());
    expectPost("/API/mobile/createUser",
               {{"email", EMAIL}, {"password", PASSWORD}, {"stage_name", "null"}, {"platform", "AND"}});
    settle();
    EXPECT_EQ(http.last(TestBackend::LOGIN).parameter("j_password"), PASSWORD);
    EXPECT_THAT(answers, ElementsAre(ServerAnswer::failure("locked")));
    // The registration is reported although the login failed, and the login event is absent for
    // the same reason.
    EXPECT_THAT(analytics, ElementsAre(IDENTIFY, REGISTERED));
    EXPECT_TRUE(AppContext::leftPlayer());
    EXPECT_THAT(overlays, ElementsAre(overlayOf(Dictionary::LBL_BUSY_CONTROL_REGISTERING_TXT),
                                      overlayOf(Dictionary::LBL_BUSY_CONTROL_LOGIN_TXT)));
}

TEST_F(LoginHelperTest, RefusedAccountEndsInTheErrorPopup) {
    backend.refuse(TestBackend::CREATE_USER, "invalid_email_address");
    LoginHelper::createUser(EMAIL, PASSWORD, "Ada", owner, keepAnswer());
    settle();
    EXPECT_THAT(presenter->errors, ElementsAre(AppContext::getText("invalid_email_address")));
    EXPECT_FALSE(presenter->busy);
    // A refused creation goes to the presenter instead of the callback, and the single path below
    // shows that no login is tried after it.
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_THAT(backend.paths(), ElementsAre(TestBackend::CREATE_USER));
}

TEST_F(LoginHelperTest, ProfileFillsTheSessionEvenWhenItsCallerHasGone) {
    backend.hasSession = true;
    // Here is_new stands at the top level of the answer, beside the user, and it makes the user
    // new. The next test puts it inside the user, where it has no effect.
    backend.profile.update({{"campaign_source", "radio"}, {"is_new", true}});
    backend.profile["app_properties"]["pass_score"] = 55;
    // The temporary owner is gone once the statement ends, before the answer arrives. Its callback
    // stays silent, yet the session must still be filled.
    LoginHelper::getUserProfile(Owner(), keepAnswer());
    EXPECT_EQ(http.last().url, std::string(SERVER) + "/api/v2/user/profile?");
    settle();

    EXPECT_THAT(answers, IsEmpty());
    ASSERT_TRUE(AppContext::user());
    EXPECT_TRUE(AppContext::user()->isNew());
    EXPECT_EQ(AppContext::appProperties()->passScore(), 55);
    EXPECT_TRUE(GameContext::getGameStatus().scoring());
    EXPECT_EQ(LocalStorage::getLogin(), (StoredLogin{RegularLogin{EMAIL, PASSWORD}}));
    // An assertion that stops the test, because the line after it calls back(), which needs a list
    // that isn't empty.
    ASSERT_THAT(analytics, ElementsAre(SOURCE, Call{"registerOnce", "", {{"facebook user", false}}},
                                       testing::Field(&Call::operation, "peopleSet")));
    EXPECT_EQ(analytics.back().value["Source"], "radio");
}

TEST_F(LoginHelperTest, SocialProfileStoresNoPasswordAndMayLackItsSettings) {
    // This answer replaces the whole profile, so it has no app_properties. The pass score of 70
    // expected below therefore doesn't come from the server.
    backend.answer(TestBackend::PROFILE, {{"status", "success"},
                                          {"user", {{"email", EMAIL}, {"is_new", true}}},
                                          {"is_fb_login", true},
                                          {"password", PASSWORD},
                                          {"campaign_source", ""},
                                          {"scoring", "heavy"}});
    backend.signIn();
    // The answer includes a password, but for a social login neither the stored login nor the
    // credentials may keep it.
    EXPECT_EQ(LocalStorage::getLogin(), (StoredLogin{std::nullopt, true}));
    EXPECT_THAT(runtime.credentials().passwords, IsEmpty());
    EXPECT_FALSE(AppContext::user()->isNew());
    EXPECT_EQ(AppContext::appProperties()->passScore(), 70);
    EXPECT_TRUE(GameContext::getGameStatus().scoring());
    EXPECT_EQ(analytics.front().value, Json({{"facebook user", false}}));
}

TEST_F(LoginHelperTest, ProfileWithoutAUserFailsAndChangesNothing) {
    backend.signIn();
    const auto user = AppContext::user();
    // The answers are an open failure, a success without a user, and a success whose user is a
    // string. The last also brings the password "other", which must not replace the stored one.
    for (const Json& answer : {ServerAnswer::failure("no_active_session"), Json{{"status", "success"}},
                               Json{{"status", "success"}, {"user", "ada"}, {"password", "other"}}}) {
        backend.answer(TestBackend::PROFILE, answer);
        // Emptied for each round, since one answer per call is expected.
        answers.clear();
        LoginHelper::getUserProfile(owner, keepAnswer());
        settle();
        // The callback must get a failure even for the two answers whose status says "success".
        EXPECT_THAT(answers, ElementsAre(testing::Truly(ServerAnswer::isFailure))) << answer;
        EXPECT_EQ(AppContext::user(), user);
        EXPECT_EQ(LocalStorage::getLogin()->regular->password, PASSWORD);
    }
}

// Sends the password and the token through account creation, both kinds of login and both kinds of
// revalidation, then searches what was recorded on the way.
TEST_F(LoginHelperTest, SecretsStayOutOfTracesAddressesAnalyticsAndTheStore) {
    LoginHelper::createUser(EMAIL, PASSWORD, "Ada", owner, {});
    settle();
    backend.signIn();
    LoginHelper::reValidateSession(owner, {}, {});
    settle();
    service->authenticateFbUser(owner, {});
    social.completeLogin(TestBackend::SOCIAL_TOKEN);
    social.graphResponded.dispatch(TestBackend::SOCIAL_TOKEN);
    settle();
    LoginHelper::reValidateSession(owner, {}, {});
    settle();
    // These two checks prove that both revalidations ran and left traces. Without them, an empty
    // trace list would let the search below pass.
    ASSERT_THAT(traceLines, Contains("[revalidate session]: logging in with the e-mail " + EMAIL));
    ASSERT_THAT(traceLines, Contains("[revalidate session]: logging in with facebook"));

    std::string exposed = runtime.store(Constants::PERSISTENCY_KEY).flushed.dump();
    for (const std::string& line : traceLines)
        exposed += line;
    for (const Call& call : analytics)
        exposed += testing::PrintToString(call);
    // Adds the addresses but not the form fields, since a login has to send its secrets there.
    // Decoding matters because an escaped character, such as %40 for @, would hide a match.
    for (const SentRequest& request : http.requests())
        exposed += Url::decode(request.url);
    for (const char* secret : {TestBackend::PASSWORD, TestBackend::SOCIAL_TOKEN})
        EXPECT_THAT(exposed, testing::Not(testing::HasSubstr(secret)));
}

} // namespace
} // namespace fretzel::test
