/*
 * Follows a lost session back to a valid one, first through LoginHelper::reValidateSession() alone
 * and then through SessionRetry, which wraps a load in it. The road is a logout, a login with the
 * stored data and, if no user is known, the profile. The fixture turns callbacks into words in
 * outcomes and requests into paths, so a test compares where the road went and how it ended.
 */
#include "support/ServiceTest.h"
#include "utils/ApiHelper.h"
#include "utils/LocalStorage.h"
#include "utils/LoginHelper.h"
#include "utils/SessionRetry.h"

namespace fretzel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string LOGOUT = TestBackend::LOGOUT;
const std::string LOGIN = TestBackend::LOGIN;
const std::string SOCIAL_LOGIN = TestBackend::SOCIAL_LOGIN;
const std::string PROFILE = "/api/v2/user/profile";
const RegularLogin ACCOUNT{TestBackend::EMAIL, TestBackend::PASSWORD};

class SessionRevalidationTest : public ServiceTest {
protected:
    void reValidate(OwnerRef caller) {
        LoginHelper::reValidateSession(
            caller, [this] { outcomes.emplace_back("valid"); }, [this] { outcomes.emplace_back("lost"); });
    }

    void loadCoursesWithRetry(OwnerRef caller) {
        // The load itself belongs to an owner that never goes. Whether anything continues after
        // the screen has gone is then decided by SessionRetry and its caller, not by ApiHelper.
        SessionRetry::run(
            caller, [](AnswerCallback done) { ApiHelper::loadCourses(OwnerRef::forever(), std::move(done)); },
            [this](const Json& answer) {
                // A failed load is recorded by its error code, which keeps it apart from "lost",
                // the word for a revalidation that failed.
                outcomes.push_back(ServerAnswer::isSuccess(answer) ? "courses"
                                                                   : ServerAnswer::errorCode(answer));
            },
            [this] { outcomes.emplace_back("lost"); });
    }

    /// Lets the server answer, and forgets the requests once it has told their paths.
    std::vector<std::string> takePaths() {
        // Has to come first: a follow-up request is sent when the answer before it arrives, so its
        // path would otherwise be missing.
        settle();
        auto paths = backend.paths();
        http.requests().clear();
        return paths;
    }

    std::vector<std::string> outcomes;
};

TEST_F(SessionRevalidationTest, TakesTheRoadOfTheStoredLogin) {
    // A failed logout doesn't stop the road, but a failed login or profile does. A known user
    // saves the profile request, and without a usable stored login the road ends after the logout.
    const struct {
        const char* name;
        std::function<void()> arrange;
        std::vector<std::string> paths;
        const char* outcome;
    } cases[] = {
        {"nothing stored", [] { LocalStorage::clearLoginData(); }, {LOGOUT}, "lost"},
        {"password not kept", [&] { runtime.credentials().passwords.clear(); }, {LOGOUT}, "lost"},
        {"no user yet", [] {}, {LOGOUT, LOGIN, PROFILE}, "valid"},
        {"user known", [&] { backend.signIn(); }, {LOGOUT, LOGIN}, "valid"},
        {"logout fails", [&] { backend.disconnect(LOGOUT, 1); }, {LOGOUT, LOGIN, PROFILE}, "valid"},
        {"login fails", [&] { backend.disconnect(LOGIN, 1); }, {LOGOUT, LOGIN}, "lost"},
        {"profile fails",
         [&] { backend.disconnect(TestBackend::PROFILE, 1); },
         {LOGOUT, LOGIN, PROFILE},
         "lost"},
        {"social session closed", [] { LocalStorage::setLoginFB(true); }, {LOGOUT, SOCIAL_LOGIN}, "lost"},
        {"social session open",
         [&] {
             // Switches from the regular login stored by the loop to the social one. The loop
             // doesn't reset social.token, so a later row that needs a closed social session would
             // have to clear it.
             LocalStorage::setLoginFB(true);
             social.token = TestBackend::SOCIAL_TOKEN;
         },
         {LOGOUT, SOCIAL_LOGIN, PROFILE},
         "valid"},
    };
    for (const auto& [name, arrange, paths, outcome] : cases) {
        SCOPED_TRACE(name);
        // Gives each row the same start, a stored regular login and no user. It must precede
        // arrange(), which changes parts of it.
        AppContext::setUser(nullptr);
        LocalStorage::clearLoginData();
        LocalStorage::setLoginRegular(ACCOUNT);
        arrange();
        // Discards requests made by arrange(), such as those of signIn(), so that they don't count
        // as part of the road.
        takePaths();

        reValidate(owner);
        // Checked before anything settles, so the logout must be sent at once. The address ends in
        // "?", which the paths below don't show.
        EXPECT_EQ(http.last().url, SERVER + LOGOUT + "?");
        EXPECT_EQ(takePaths(), paths);
        EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(outcome));
        EXPECT_FALSE(presenter->busy);
    }
}

TEST_F(SessionRevalidationTest, OverlappingCallsShareOneRoadThatOutlivesItsStarter) {
    LocalStorage::setLoginRegular(ACCOUNT);
    // Holding the login keeps the road open, so the third call can join it halfway while the
    // second joins at its start.
    backend.hold(LOGIN);
    reValidate(Owner());
    reValidate(owner);
    settle();
    reValidate(owner);
    backend.release(LOGIN);
    EXPECT_THAT(takePaths(), ElementsAre(LOGOUT, LOGIN, PROFILE));
    // Three calls but two outcomes: the starter's temporary owner was gone before the road ended,
    // yet the road went on for the others.
    EXPECT_THAT(outcomes, ElementsAre("valid", "valid"));
}

TEST_F(SessionRevalidationTest, ACallbackMayStartTheRoadAgain) {
    // With no stored login, a road ends right after its logout. The second LOGOUT shows that a
    // call made from inside the callback starts a new road instead of joining the one just ending.
    LoginHelper::reValidateSession(owner, {}, [&] { reValidate(owner); });
    EXPECT_THAT(takePaths(), ElementsAre(LOGOUT, LOGOUT));
    EXPECT_THAT(outcomes, ElementsAre("lost"));
}

TEST_F(SessionRevalidationTest, ALoadIsRepeatedOnceAfterAnExpiredSession) {
    backend.signIn();
    const std::string courses = TestBackend::COURSES;
    // The rows build on each other. The refusal of the courses set in the fourth stays in force
    // and starts the road in the fifth. An "ioError" isn't retried, and a second
    // "no_active_session" is handed on instead of starting another round.
    const struct {
        std::function<void()> arrange;
        std::vector<std::string> paths;
        const char* outcome;
    } cases[] = {
        {[] {}, {courses}, "courses"},
        {[&] { backend.disconnect(courses, 1); }, {courses}, "ioError"},
        {[&] { backend.hasSession = false; }, {courses, LOGOUT, LOGIN, courses}, "courses"},
        {[&] { backend.refuse(courses, "no_active_session"); },
         {courses, LOGOUT, LOGIN, courses},
         "no_active_session"},
        {[] { LocalStorage::clearLoginData(); }, {courses, LOGOUT}, "lost"},
    };
    takePaths();
    for (const auto& [arrange, paths, outcome] : cases) {
        arrange();
        loadCoursesWithRetry(owner);
        EXPECT_EQ(takePaths(), paths);
        EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(outcome));
    }
}

TEST_F(SessionRevalidationTest, ALoadStopsAtWhicheverStepItsScreenGoes) {
    backend.signIn();
    // Signing in first stores a login and a user, so the road could succeed and would need no
    // profile. What stops it below is the owner alone.
    backend.hasSession = false;
    takePaths();
    // This owner is gone before the courses are refused, so not even the logout follows.
    loadCoursesWithRetry(Owner());
    EXPECT_THAT(takePaths(), ElementsAre(TestBackend::COURSES));

    Owner screen;
    backend.hold(LOGIN);
    loadCoursesWithRetry(screen);
    settle();
    // Cancelled while the login is held: the login still completes, but the courses aren't
    // requested again and neither callback is heard.
    screen.cancelAll();
    backend.release(LOGIN);
    EXPECT_THAT(takePaths(), ElementsAre(TestBackend::COURSES, LOGOUT, LOGIN));
    EXPECT_THAT(outcomes, IsEmpty());
}

} // namespace
} // namespace fretzel::test
