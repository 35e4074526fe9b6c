/*
 * Opens a lesson from the local server in the player, plays its first note and takes screenshots
 * on the way. openOnTheLesson() does by direct calls what a user would do by hand: sign up, load
 * the course and its lessons, choose one and go to the player. The test then passes the tuner and
 * the tip, waits for the lesson clock to start and plays along. Each Visit sets the lesson, the
 * theme and the device for one run.
 */
#include "context/AppContext.h"
#include "model/GRPModel.h"
#include "model/UserCourse.h"
#include "support/LocalServer.h"
#include "support/TestPlayer.h"
#include "ui/player/LessonResult.h"
#include "ui/theme/IAppAssets.h"
#include "utils/ApiHelper.h"
#include "utils/LoginHelper.h"

#include <gmock/gmock.h>

namespace fretzel::test {
namespace {

struct Visit {
    const char* name;
    int course;
    // An index into the course's loaded lessons, counted from zero, and not a lesson id.
    std::size_t lesson;
    bool hasOwnPictures;
    const char* theme;
    AppSetup setup;

    // Makes the test framework print a visit by its name.
    friend std::ostream& operator<<(std::ostream& out, const Visit& visit) { return out << visit.name; }
};

/// A lesson of the real server, with its own pictures and backing track, in the real player.
class StarterPlayer : public testing::TestWithParam<Visit>, public TestPlayer {
protected:
    StarterPlayer() : TestPlayer(loggedOut(GetParam().setup)) {
        runtime.http().clearRoutes();
        server.connect(runtime);
    }

    static AppSetup loggedOut(AppSetup setup) {
        setup.account = AppSetup::Account::LoggedOut;
        return setup;
    }

    /// Runs frames and the network until `condition` holds.
    void await(const std::function<bool()>& condition) {
        ASSERT_TRUE(runtime.spinUntil([&] {
            // The test clock moves on by one at each check, so that timed steps in the application
            // advance along with the network.
            runtime.clock().advance(1);
            return condition();
        }));
    }

    Json answerTo(const std::function<void(AnswerCallback)>& request) {
        std::optional<Json> answer;
        request([&](const Json& received) { answer = received; });
        await([&] { return answer.has_value(); });
        // A failed wait only leaves await(), so without an answer this line throws and ends the
        // test.
        return answer.value();
    }

    // The order matters: the account comes before the requests made in its name, and the course
    // and lesson must be set before the player opens.
    void openOnTheLesson() {
        const OwnerRef owner = OwnerRef::forever();
        const int id = GetParam().course;
        start();
        answerTo([&](auto done) {
            LoginHelper::createUser(TestBackend::EMAIL, TestBackend::PASSWORD, "Ada", owner, done);
        });
        answerTo([&](auto done) { LoginHelper::getUserProfile(owner, done); });
        AppContext::setLeftPlayer(GetParam().setup.leftHanded);
        const Json found = answerTo([&](auto done) { ApiHelper::loadCourse(id, owner, done); });
        AppContext::setCourse(std::make_shared<UserCourse>(found.at("course")));
        // The answer is not needed here, as the next line takes the loaded lessons from
        // AppContext.
        answerTo([&](auto done) { ApiHelper::loadTracks(id, owner, done); });
        AppContext::setTrack(AppContext::tracks().at(GetParam().lesson));
        AppContext::setCustomTheme(GetParam().theme);
        navigator().navigate(NavigationEvent::NAV_PLAYER_SCREEN, {});
        await([&] { return screenId() == ScreenId::PLAYER_SCREEN; });
        settle();
    }

    void look(const std::string& view) {
        stage.screenshot(std::string("starter-") + GetParam().name + '-' + view);
    }

    LocalServer server;
};

TEST_P(StarterPlayer, ShowsItsPicturesAndTextsAndScoresWhatIsPlayed) {
    openOnTheLesson();
    // A visit without pictures of its own must find none of the three, so the comparison works
    // both ways.
    for (const char* picture :
         {Constants::CUSTOM_UI_LEFT_BG, Constants::CUSTOM_UI_RIGHT_BG, Constants::CUSTOM_UI_SOUND_HOLE})
        EXPECT_EQ(AppContext::appAssets()->getCustomUi(picture) != nullptr, GetParam().hasOwnPictures);
    look("tuner");
    skipTuning();
    look("tip");
    closePopup();
    // The times used below count from the start of the lesson, so its clock has to be running.
    await([&] { return lessonClock() > 0; });

    // Both times are reckoned from the first note: at 8300 ms, silence is kept with 7900 and the
    // playing is done with 9600, well past the note.
    const int firstNote = AppContext::grpModel().getGRPData().at(0)->getTimestamp();
    keepSilent(firstNote - 400);
    look("due");
    playAlong(firstNote + 1300);
    look("hit");
    EXPECT_GT(LessonResult::scorePercentage(), 0);
    stage.pressBack();
    look("list");
}

// The visits differ in several respects at once: one has its own pictures, one is left-handed with
// a theme, and one uses the small device in Russian.
INSTANTIATE_TEST_SUITE_P(
    Courses, StarterPlayer,
    testing::Values(Visit{"Blues", 70, 1, true, "", {}},
                    Visit{"Strokes", 50, 0, false, Constants::THEME_KX, {.leftHanded = true}},
                    Visit{"Plain", 60, 2, false, "", {.device = SMALL_DEVICE, .locale = "ru_RU"}}));

} // namespace
} // namespace fretzel::test
