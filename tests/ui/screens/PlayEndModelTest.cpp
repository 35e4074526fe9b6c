/*
 * Exercises the results-screen model without the real screen: the fixture plays three of four
 * notes, which gives 82 %, and `endLesson()` then sets the course's scores, opens a lesson and
 * runs `model.init()`. From there the tests read the outcome, badge and button label directly, or
 * trigger `nextStepAction()` and `share()`. Navigation requests land in `events` and failed shares
 * in `failures`, which is not reset within a test. The sharing tests hold, refuse or disconnect
 * backend endpoints before `share()`, because the order of answers is what they check.
 */
#include "ui/screens/PlayEndModel.h"

#include "dictionary/Dictionary.h"
#include "game/GameContext.h"
#include "model/UserTrack.h"
#include "support/AppTest.h"
#include "support/SampleScore.h"
#include "ui/comps/BusyControl.h"
#include "utils/LocalStorage.h"

namespace fretzel::test {
namespace {

using enum PlayEndModel::Outcome;
using testing::ElementsAre;

// The refusal on which the model logs in to the social network again before it repeats the post.
constexpr char BAD_CREDENTIALS[] = "BadCredentialsException";

/// A lesson that has ended with 82 %, and a screen for its model.
class PlayEndModelTest : public AppTest {
protected:
    class Results final : public AppScreen {};

    PlayEndModelTest() {
        hold(AtlasFamily::Playend);
        app.backend.openLesson(1);
        hitThreeOfFourNotes();
        screen.navigationRequested.connect(
            owner, [this](NavigationEvent event, NavigationData) { events.push_back(event); });
    }

    /// Ends a lesson of a sample course, whose three lessons have `topScores` against `passScore`.
    void endLesson(int course, std::size_t lesson, std::array<int, 3> topScores = {}, int passScore = 70) {
        // The scores are in place before the lesson is opened and the model initialised, since the
        // outcome depends on the other lessons of the course as well as on the one just played.
        for (std::size_t index = 0; index < topScores.size(); ++index)
            app.backend.tracks[course][index].update(
                {{"top_score", topScores[index]}, {"passScore", passScore}});
        app.backend.openLesson(course, lesson);
        // A badge entry now follows the lessons in the list, so lesson 2 is not its last element.
        // The tests still expect lesson 2 to end the course.
        AppContext::tracks().push_back(std::make_shared<UserTrack>(Json{{"badge", true}}));
        model.init();
    }

    void share() {
        model.shareAction([this] { ++failures; });
        app.settle();
    }

    // Members are initialised in this order, so `screen` has to stand before the model that is
    // built from it. Both exist before the constructor's body opens a lesson, which is why
    // `endLesson()` has to call `model.init()`.
    Results& screen = stage->add<Results>();
    PlayEndModel model{screen};
    TestSocialNetwork& social = app.runtime.socialNetwork();
    TestHttp& http = app.runtime.http();
    std::vector<NavigationEvent> events;
    int failures = 0;
};

// The 82 % just played is compared with `passScore`: 83 fails and 82 passes, so the limit is
// inclusive. The other lessons count by their top scores: with a limit of 70, the 69 in the third
// case keeps the course open. In the fourth case the course is complete and the caches are
// cleared, yet the outcome stays PASSED because lesson 1 is not the last one.
TEST_F(PlayEndModelTest, DecidesTheOutcome) {
    const TexturePtr up = assets().playEndThumbsUpBadge();
    const TexturePtr down = assets().playEndRedThumbsIncompleteBadge();
    const TexturePtr complete = assets().playEndYellowVCompleteBadge();
    const struct {
        int course;
        std::size_t lesson;
        std::array<int, 3> topScores;
        int passScore;
        PlayEndModel::Outcome outcome;
        TexturePtr badge;
        bool clearsCaches;
    } cases[] = {{1, 2, {90, 90, 90}, 83, FAIL, down, false},
                 {1, 0, {0, 0, 0}, 82, PASSED, up, false},
                 {1, 2, {69, 70, 0}, 70, PASSED, up, false},
                 {1, 1, {70, 0, 70}, 70, PASSED, up, true},
                 {1, 2, {70, 70, 0}, 70, FINISHED_COURSE, complete, true},
                 {6, 2, {70, 70, 0}, 70, FINISHED_ALL_COURSES, complete, true}};
    for (const auto& lesson : cases) {
        SCOPED_TRACE(&lesson - cases);
        // Put back in each round, because a completed course removes it and the next case needs
        // something to lose or keep.
        LocalStorage::addCategoryData("Basics", {{"courses", Json::array()}});
        app.runtime.analytics().calls.clear();
        endLesson(lesson.course, lesson.lesson, lesson.topScores, lesson.passScore);

        EXPECT_EQ(model.outcome(), lesson.outcome);
        EXPECT_EQ(model.getBadgeTexture(), lesson.badge);
        EXPECT_EQ(LocalStorage::getCategoryData("Basics").has_value(), !lesson.clearsCaches);
        // The boolean serves as the vector's length: one event for FINISHED_COURSE and none
        // otherwise, not even for FINISHED_ALL_COURSES.
        EXPECT_EQ(app.runtime.analytics().events(),
                  std::vector<std::string>(lesson.outcome == FINISHED_COURSE, "Course completed"));
    }
}

// With 82 %, a limit of 90 repeats the lesson at its own tempo. A pass at 75 repeats it at full
// tempo, and a pass at 100 moves on from 101 to 102. After the last lesson no track is left, but
// the player screen is requested all the same.
TEST_F(PlayEndModelTest, NextStepRepeatsSpeedsUpOrMovesOn) {
    const struct {
        std::size_t lesson;
        int passScore;
        int tempo;
        const char* labelKey;
        /// The lesson and tempo that the player finds.
        std::string next;
    } cases[] = {{0, 90, 75, Dictionary::BTN_PLAY_END_TRY_AGAIN_TXT, "101 at 75"},
                 {0, 70, 75, Dictionary::BTN_PLAY_END_NEXT_TXT, "101 at 100"},
                 {0, 70, 100, Dictionary::BTN_PLAY_END_NEXT_TXT, "102 at 100"},
                 {2, 70, 100, Dictionary::BTN_PLAY_END_NEXT_TXT, "none"}};
    for (const auto& step : cases) {
        endLesson(1, step.lesson, {}, step.passScore);
        // Set after `model.init()`, so the next step has to follow the tempo that the track has by
        // then.
        AppContext::track()->setTempo(step.tempo);
        EXPECT_EQ(model.nextStepButtonLabel(), AppContext::getText(step.labelKey));
        model.nextStepAction();

        const auto next = AppContext::track();
        EXPECT_EQ(next ? next->trackId() + " at " + std::to_string(next->tempo()) : "none", step.next);
        // Taking the events out leaves the list empty, so that each round sees just its own
        // request.
        EXPECT_THAT(std::exchange(events, {}), ElementsAre(NavigationEvent::NAV_PLAYER_SCREEN));
    }
}

TEST_F(PlayEndModelTest, FailedShareGivesTheButtonBack) {
    endLesson(1, 0);
    share();
    EXPECT_EQ(failures, 1) << "Without a token";

    // The token stays set from here on, so the next two shares reach the backend: one loses its
    // connection, the other is answered with a failure status. Together with the share without a
    // token that makes three.
    social.token = TestBackend::SOCIAL_TOKEN;
    app.backend.disconnect(TestBackend::SHARE_SCORE);
    share();
    app.backend.answer(TestBackend::SHARE_SCORE, {{"status", "fail"}});
    share();
    EXPECT_EQ(failures, 3);
    EXPECT_THAT(stage.texts(), testing::IsEmpty());
}

TEST_F(PlayEndModelTest, FinishedCourseIsSharedAsACourse) {
    endLesson(1, 2, {70, 70, 82});
    social.token = TestBackend::SOCIAL_TOKEN;
    share();
    EXPECT_EQ(http.last().path(), TestBackend::SHARE_COURSE);
    EXPECT_EQ(failures, 0);
}

// The first post is refused, the login is held so that the overlay can be seen, and its release
// lets the post be repeated. The login empties the game's scoring, so the score of 82 and total of
// 33 must have been kept from before it.
TEST_F(PlayEndModelTest, ShareIsRetriedOnceInARunWithTheLessonsOwnScore) {
    endLesson(1, 0);
    social.token = TestBackend::SOCIAL_TOKEN;
    app.backend.hold(TestBackend::SOCIAL_LOGIN);
    app.backend.refuse(TestBackend::SHARE_SCORE, BAD_CREDENTIALS, 1);
    share();
    EXPECT_TRUE(stage.shows(AppContext::getText(Dictionary::LBL_BUSY_CONTROL_SHARING_TXT)));
    EXPECT_TRUE(app.busyText());
    app.backend.release(TestBackend::SOCIAL_LOGIN);
    EXPECT_EQ(GameContext::getGameStatus().scoring()->totalScore(), 0) << "The login has emptied it";

    ASSERT_EQ(http.count(TestBackend::SHARE_SCORE), 2);
    const SentRequest& retry = http.last(TestBackend::SHARE_SCORE);
    EXPECT_EQ(retry.parameter("score"), "82");
    EXPECT_EQ(retry.parameter("total_score"), "33");
    EXPECT_TRUE(stage.shows(AppContext::getText(Dictionary::MSG_SHARE_POPUP_SHARE_SUCCESS_TXT)));
    EXPECT_EQ(stage.find<BusyControl>(), nullptr);
    EXPECT_EQ(failures, 0);

    // The same model is refused a second time. Its retry is used up, so the count rises from 2 to
    // 3 instead of 4, and the failure is reported.
    app.backend.refuse(TestBackend::SHARE_SCORE, BAD_CREDENTIALS, 1);
    share();
    EXPECT_EQ(http.count(TestBackend::SHARE_SCORE), 3);
    EXPECT_EQ(stage.find<BusyControl>(), nullptr);
    EXPECT_EQ(failures, 1);
}

TEST_F(PlayEndModelTest, CancellingTheNewLoginLeavesNoOverlay) {
    endLesson(1, 0);
    social.token = TestBackend::SOCIAL_TOKEN;
    app.backend.hold(TestBackend::SHARE_SCORE);
    app.backend.refuse(TestBackend::SHARE_SCORE, BAD_CREDENTIALS);
    share();
    // The logout completes while the post is still held, so the refusal finds no session and leads
    // to a new login, which the player then cancels.
    social.completeLogout();
    app.backend.release(TestBackend::SHARE_SCORE);
    ASSERT_EQ(social.calls.back(), "login email");
    social.loginCancelled.dispatch();
    EXPECT_EQ(stage.find<BusyControl>(), nullptr);
}

TEST_F(PlayEndModelTest, AnswerAfterTheScreenHasGoneIsDropped) {
    endLesson(1, 0);
    social.token = TestBackend::SOCIAL_TOKEN;
    app.backend.hold(TestBackend::SHARE_SCORE);
    share();
    // The screen goes before the answer is released; a success message at that point would have no
    // screen to belong to.
    screen.dispose();
    app.backend.release(TestBackend::SHARE_SCORE);
    EXPECT_THAT(stage.texts(), testing::IsEmpty());
}

} // namespace
} // namespace fretzel::test
