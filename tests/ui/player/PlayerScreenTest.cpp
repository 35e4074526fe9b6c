/*
 * Plays whole lessons through the player screen and checks its states and side effects: score,
 * posts, reports, sound, microphone listeners and the lesson clock. The tests go from list to
 * tuning, tips and lesson, then interrupt that path by pause, rewind, tempo change, the list, the
 * back key, deactivation or a late logout. Several of them finish the lesson after the
 * interruption and demand the full hit score, which proves that no note was lost or counted twice.
 * Parameterised suites run one test body over many starting states. Changes to a lesson's data are
 * made before the lesson is opened.
 */
#include "context/AppContext.h"
#include "dictionary/Dictionary.h"
#include "game/GameContext.h"
#include "model/GRPModel.h"
#include "model/User.h"
#include "model/UserTrack.h"
#include "support/TestPlayer.h"
#include "ui/comps/BusyControl.h"
#include "ui/comps/popups/TipPopup.h"
#include "ui/player/LessonList.h"
#include "ui/player/PlayerLeftCanvas.h"
#include "ui/player/PlayerRightCanvas.h"
#include "ui/player/TunerRuler.h"
#include "ui/theme/FretzelButtonTheme.h"
#include "ui/theme/IAppAssets.h"

#include <gmock/gmock.h>

namespace fretzel::test {
namespace {

using namespace testing;
using Style = FretzelButtonTheme;

constexpr char FIRST_LESSON[] = "One String at a Time";
constexpr std::size_t PRACTICE_LESSON = 1;
/// Past the end of the sample track and the slide to the next screen.
constexpr double THE_END = 8'500;

class PlayerScreenTest : public Test, public TestPlayer {
protected:
    [[nodiscard]] bool isOn(std::string_view screen) { return screenId() == screen; }
    // The play button is selected while the lesson runs, and stays so during a practice wait, when
    // the track is silent. That is why it is kept apart from isSilent().
    [[nodiscard]] bool offersPause() { return button(Style::PLAYER_PLAY_PAUSE_BUTTON)->isSelected(); }
    [[nodiscard]] bool isSilent() { return runtime.speaker().playingCount() == 0; }
    // Reads the scoring of the current game status, which the tests also use after the end screen
    // has come up.
    [[nodiscard]] static const Scoring& scoring() { return *GameContext::getGameStatus().scoring(); }

    /// How far the lesson clock moves in a second.
    [[nodiscard]] int clockSpeed() {
        // Rounding to tens hides the length of a frame: a move of 996 ms gives 1000. The measuring
        // itself takes a second of stage time, so a running lesson is a second further on
        // afterwards.
        const int before = lessonClock();
        stage.advance(1000);
        return static_cast<int>(std::lround((lessonClock() - before) / 10.0)) * 10;
    }

    // The text is that of the class, such as "75%", even when the lesson's own tempo is 80.
    void chooseTempo(std::string_view text) {
        tapButton(Style::TEMPO_BUTTON);
        stage.tapText(text);
    }
};

// A lesson from end to end.

struct Performance {
    const char* name;
    /// None plays nothing.
    std::optional<double> lateByMs;
    // Exact, unlike the percentage, which is checked against a range with both ends included.
    double hitScore;
    int leastPercent;
    int mostPercent;

    // PrintToStringParamName builds the test's name from this output, so names have to be unique
    // within a suite and free of blanks and punctuation.
    friend void PrintTo(const Performance& value, std::ostream* out) { *out << value.name; }
};

class PerformanceTest : public PlayerScreenTest, public WithParamInterface<Performance> {};

TEST_P(PerformanceTest, IsScoredPostedAndKept) {
    const Performance& performance = GetParam();
    // Mixes single notes with two chords of three, so the hit score covers both kinds.
    lesson(0)["grp"] = "500 1{0}:2000 2{1}:3000 3{0} 2{0} 1{0}:4000 3{2} 2{1} 1{0}:5000 1{3}";
    lesson(0)["top_score"] = 30;
    startLesson();
    if (performance.lateByMs)
        playAlong(THE_END, *performance.lateByMs);
    else
        stage.advance(THE_END);

    EXPECT_TRUE(isOn(ScreenId::PLAY_END_SCREEN));
    EXPECT_EQ(scoring().currentHitScore(), performance.hitScore);
    const int percent = scoring().totalScorePercentage();
    EXPECT_THAT(percent, AllOf(Ge(performance.leastPercent), Le(performance.mostPercent)));
    EXPECT_EQ(runtime.http().last(TestBackend::POST_SCORE).parameter("score"), std::to_string(percent));
    // The earlier best of 30 is kept when the new result is lower, as in the two cases that end at
    // 0; the post above carries the new result all the same.
    EXPECT_EQ(AppContext::tracks()[0]->topScore(), std::max(percent, 30));
    EXPECT_THAT(reports("End lesson"), ElementsAre(Json{{"lesson name", FIRST_LESSON},
                                                        {"course name", "Open Strings"},
                                                        {"platform", "AND"},
                                                        {"score", percent},
                                                        {"course index", 1},
                                                        {"tempo", "100%"}}));
    EXPECT_FALSE(runtime.microphone()->hasListeners());
}

// Being 300 ms late costs percentage but no hit score. At 600 ms a note is past the half second in
// which it can be hit, so the result equals that of playing nothing. The limit of 110 leaves room
// for more than 100 percent.
INSTANTIATE_TEST_SUITE_P(, PerformanceTest,
                         Values(Performance{"Well", 0, 35, 95, 110}, Performance{"Late", 300, 35, 60, 90},
                                Performance{"TooLate", 600, 0, 0, 0}, Performance{"NotAtAll", {}, 0, 0, 0}),
                         PrintToStringParamName());

TEST_F(PlayerScreenTest, TheFirstLessonOfARunTunesAndTheNextNamesItAsItsSource) {
    openLesson(0);
    // The mark is set while the tuning is still up, before the "Start lesson" report that has to
    // carry it.
    AppContext::user()->setIsNew(true);
    ASSERT_NE(stage.find<TunerRuler>(), nullptr);
    EXPECT_THAT(reports("Start lesson"), IsEmpty());
    tuneUp();
    ASSERT_NE(stage.find<TipPopup>(), nullptr);
    closePopup();
    playAlong(THE_END);
    const int firstScore = scoring().totalScorePercentage();
    // With no lesson finished before it in this run, the first post leaves the source out
    // altogether.
    EXPECT_EQ(runtime.http().last(TestBackend::POST_SCORE).parameter("sourceTrackId"), std::nullopt);

    openLesson(2);
    // Nothing is played here; the second lesson's own score doesn't matter, just the source it
    // names.
    stage.advance(THE_END);
    const SentRequest& post = runtime.http().last(TestBackend::POST_SCORE);
    EXPECT_EQ(post.parameter("songID"), "103");
    EXPECT_EQ(post.parameter("sourceTrackId"), "101");
    EXPECT_EQ(post.parameter("sourceScore"), std::to_string(firstScore));
    // Opening the second lesson hasn't tuned again.
    EXPECT_THAT(reports("Start tuning"), SizeIs(1));
    // The mark belongs to the first lesson alone, at both its start and its end.
    for (const char* event : {"Start lesson", "End lesson"}) {
        EXPECT_TRUE(reports(event).at(0).contains("first lesson")) << event;
        EXPECT_FALSE(reports(event).at(1).contains("first lesson")) << event;
    }
}

TEST_F(PlayerScreenTest, ALessonThatIsACopyOfItsRowRaisesTheRowToo) {
    startLesson();
    // Replaces the current track by a separate object with the same data. The row in the list can
    // then not be found by comparing pointers, and raising the current track's score doesn't raise
    // the row's by itself.
    AppContext::setTrack(std::make_shared<UserTrack>(lesson(0)));
    playAlong(THE_END);
    EXPECT_GT(AppContext::track()->topScore(), 90);
    EXPECT_EQ(AppContext::tracks()[0]->topScore(), AppContext::track()->topScore());
    // The neighbouring row stays at 0, so the score went to the matching row and not to all.
    EXPECT_EQ(AppContext::tracks()[1]->topScore(), 0);
}

// The header's controls.

TEST_F(PlayerScreenTest, PauseStopsTheClockAndTheListening) {
    startLesson();
    playAlong(2600);
    tapButton(Style::PLAYER_PLAY_PAUSE_BUTTON);
    EXPECT_FALSE(offersPause());
    EXPECT_EQ(clockSpeed(), 0);
    EXPECT_FALSE(runtime.microphone()->hasListeners());
    // The position of 2.6 s is cut to whole seconds; the other text is the length of the track.
    EXPECT_TRUE(stage.shows("00:02"));
    EXPECT_TRUE(stage.shows("00:08"));

    tapButton(Style::PLAYER_PLAY_PAUSE_BUTTON);
    EXPECT_TRUE(offersPause());
    // playAlong takes a position on the lesson clock, not a duration, so this goes on from where
    // the pause left off.
    playAlong(THE_END);
    EXPECT_EQ(scoring().currentHitScore(), scoring().totalHitScore());
}

TEST_F(PlayerScreenTest, RewindStartsAfreshFromTheCacheWithThePanelUnfolded) {
    startLesson();
    playAlong(3600);
    // Folds the panel and pauses first, so that rewinding has both to undo.
    stage.find<PlayerLeftCanvas>()->manualHideShowFB();
    tapButton(Style::PLAYER_PLAY_PAUSE_BUTTON);
    tapButton(Style::PLAYER_REWIND_BUTTON);

    EXPECT_EQ(lessonClock(), 0);
    EXPECT_EQ(scoring().totalScore(), 0);
    EXPECT_TRUE(offersPause());
    EXPECT_EQ(stage.find<TipPopup>(), nullptr);
    EXPECT_FALSE(stage.find<PlayerRightCanvas>()->isMinimized());
    // The sound comes from the cache, while the server is told of the second start. One playing
    // channel means that the old one was stopped.
    EXPECT_EQ(runtime.http().count(TestBackend::SOUNDS), 1);
    EXPECT_EQ(runtime.http().count(TestBackend::START_TRACK), 2);
    EXPECT_EQ(runtime.speaker().playingCount(), 1);

    playAlong(THE_END);
    EXPECT_EQ(scoring().currentHitScore(), scoring().totalHitScore());
}

TEST_F(PlayerScreenTest, ATempoChangeRestartsOnThatTemposTrack) {
    // These land in the classes 50 and 75 beside the full tempo, so the selector has a "75%" that
    // stands for 80.
    lesson(0)["supported_tempo"] = {60, 80};
    startLesson();
    playAlong(2500);
    tapButton(Style::TEMPO_BUTTON);
    // The right button is the full tempo, which is already in use.
    tapButton(Style::TEMPO_RIGHT_BUTTON);
    EXPECT_EQ(button(Style::TEMPO_RIGHT_BUTTON), nullptr);
    EXPECT_THAT(reports("Start lesson"), SizeIs(1)) << "the chosen tempo only closes the selector";

    chooseTempo("75%");
    // The download goes by the real tempo of 80, while the report and the posted score below name
    // the class, 75. The notes have to be timed to the slower track too, or playing along wouldn't
    // earn the full score.
    EXPECT_THAT(runtime.http().last(TestBackend::SOUNDS).url, EndsWith("/101_80.mp3"));
    EXPECT_EQ(AppContext::grpModel().getGRPData()[0]->getTimestamp(), 2500);
    EXPECT_EQ(runtime.speaker().playingCount(), 1);
    // The progress is taken before the restart: 2.5 s of 8 s is 31 percent.
    EXPECT_THAT(reports("Tempo Changed"), ElementsAre(Json{{"From tempo", 100},
                                                           {"To tempo", 75},
                                                           {"Course title", "Open Strings"},
                                                           {"Course id", 1},
                                                           {"Track title", FIRST_LESSON},
                                                           {"progress", 31}}));

    playAlong(THE_END);
    EXPECT_EQ(scoring().currentHitScore(), scoring().totalHitScore());
    // The report gives the tempo the width of "100%", hence the leading blank; the post takes the
    // bare number.
    EXPECT_EQ(reports("End lesson").at(0)["tempo"], " 75%");
    EXPECT_EQ(runtime.http().last(TestBackend::POST_SCORE).parameter("tempo"), "75");
}

TEST_F(PlayerScreenTest, DeactivationPausesUntilTheUserPlaysOn) {
    startLesson();
    stage.advance(500);
    stage.deactivate();
    EXPECT_EQ(clockSpeed(), 0);
    EXPECT_FALSE(offersPause());
    // Pressing play is what starts the clock again.
    tapButton(Style::PLAYER_PLAY_PAUSE_BUTTON);
    EXPECT_EQ(clockSpeed(), 1000);
}

// The list in mid-lesson.

TEST_F(PlayerScreenTest, ChoosingTheOpenLessonAgainTakesItUpWhereItStood) {
    lesson(0)["top_score"] = 80;
    startLesson();
    playAlong(2600);
    tapButton(Style::LESSONS_MENU_BUTTON);
    // The second that this measuring takes would show in the clock below if the lesson ran on
    // behind the list.
    EXPECT_EQ(clockSpeed(), 0);
    EXPECT_EQ(button(Style::PLAYER_PLAY_PAUSE_BUTTON), nullptr);

    tapKey(Dictionary::LBL_TRACK_ITEM_RENDERER_PLAYING_TXT);
    EXPECT_NEAR(lessonClock(), 2600, 1);
    // No busy text means that the lesson was resumed without loading again.
    EXPECT_EQ(busyText(), std::nullopt);
    EXPECT_TRUE(offersPause());
    playAlong(THE_END);
    EXPECT_EQ(scoring().currentHitScore(), scoring().totalHitScore());
    EXPECT_THAT(reports("Start lesson"), SizeIs(1));
    EXPECT_THAT(reports("Quit lesson"), IsEmpty());
}

TEST_F(PlayerScreenTest, ChoosingAnotherLessonQuitsTheOpenOne) {
    lesson(2)["optional"] = true;
    startLesson();
    playAlong(4010);
    // Read before leaving, because the next lesson brings its own scoring.
    const int score = scoring().totalScorePercentage();
    tapButton(Style::LESSONS_MENU_BUTTON);
    stage.tapText("All Together");

    // Progress is 4010 ms of 8 s, cut to 50 percent.
    EXPECT_THAT(reports("Quit lesson"), ElementsAre(Json{{"lesson name", FIRST_LESSON},
                                                         {"course name", "Open Strings"},
                                                         {"platform", "AND"},
                                                         {"progress", 50},
                                                         {"score", score}}));
    EXPECT_EQ(lessonClock(), 0);
    playAlong(THE_END);
    EXPECT_EQ(scoring().currentHitScore(), 40);
    // A lesson that was quit leaves its row's best score untouched, though it had earned points.
    EXPECT_EQ(AppContext::tracks()[0]->topScore(), 0);
}

TEST_F(PlayerScreenTest, ATuningFromTheListEndsByResumingTheLesson) {
    startLesson();
    playAlong(2600);
    tapButton(Style::LESSONS_MENU_BUTTON);
    tapButton(Style::LESSON_LIST_TUNER_BUTTON);
    EXPECT_EQ(stage.find<LessonList>(), nullptr);
    EXPECT_EQ(clockSpeed(), 0);
    // The time display goes away during the tuning and returns with the lesson.
    EXPECT_FALSE(stage.shows("00:08"));

    skipTuning();
    EXPECT_TRUE(stage.shows("00:08"));
    playAlong(THE_END);
    EXPECT_EQ(scoring().currentHitScore(), scoring().totalHitScore());
}

TEST_F(PlayerScreenTest, ATuningThatWasLeftComesAgainAndOneWithoutALessonEndsOnTheList) {
    openList();
    stage.tapText(FIRST_LESSON);
    // Leaves the tuning unfinished. Choosing the lesson again therefore brings it back instead of
    // going on to the tips.
    tapButton(Style::LESSONS_MENU_BUTTON);
    EXPECT_EQ(stage.find<TunerRuler>(), nullptr);
    tapKey(Dictionary::LBL_TRACK_ITEM_RENDERER_PLAYING_TXT);
    EXPECT_NE(stage.find<TunerRuler>(), nullptr);
    stage.pressBack();
    settle();

    openList();
    tapButton(Style::LESSON_LIST_TUNER_BUTTON);
    skipTuning();
    ASSERT_NE(stage.find<LessonList>(), nullptr);
    // The tuning done from the list counts for the lesson as well, which now opens with its tips.
    stage.tapText(FIRST_LESSON);
    EXPECT_NE(stage.find<TipPopup>(), nullptr);
}

// Practice waits, whose countdown stands in for the track.

struct Interruption {
    const char* name;
    // Begin stops the player during the wait, and end has to bring it back to the same wait, with
    // the button offering a pause again.
    std::function<void(TestPlayer&)> begin;
    std::function<void(TestPlayer&)> end;

    friend void PrintTo(const Interruption& value, std::ostream* out) { *out << value.name; }
};

void togglePlay(TestPlayer& player) {
    player.tapButton(Style::PLAYER_PLAY_PAUSE_BUTTON);
}

class InterruptedWaitTest : public PlayerScreenTest, public WithParamInterface<Interruption> {};

TEST_P(InterruptedWaitTest, NeitherRunsOutNorHearsItsNote) {
    lesson(0)["top_score"] = 100;
    startLesson(PRACTICE_LESSON);
    stage.advance(3000);
    ASSERT_TRUE(GameContext::isPracticePaused());

    GetParam().begin(*this);
    // The right note is played at the wrong time: it must neither score nor end the wait.
    playElement(0);
    // A wait that still counted down would be over within these 20 s, and the track would sound.
    stage.advance(20'000);
    EXPECT_TRUE(isSilent());
    EXPECT_EQ(scoring().totalScore(), 0);

    GetParam().end(*this);
    // Still silent, because the lesson is back in its wait and not past it. The same note is heard
    // now, scores and sets the track going.
    EXPECT_TRUE(isSilent());
    EXPECT_TRUE(offersPause());
    playElement(0);
    EXPECT_GT(scoring().totalScore(), 0);
    EXPECT_FALSE(isSilent());
}

INSTANTIATE_TEST_SUITE_P(
    , InterruptedWaitTest,
    Values(Interruption{"Pause", togglePlay, togglePlay},
           Interruption{"Deactivation", [](TestPlayer& player) { player.stage.deactivate(); }, togglePlay},
           Interruption{
               "List", [](TestPlayer& player) { player.stage.pressBack(); },
               [](TestPlayer& player) { player.tapKey(Dictionary::LBL_TRACK_ITEM_RENDERER_PLAYING_TXT); }}),
    PrintToStringParamName());

TEST_F(PlayerScreenTest, StoppingThePracticeLeavesAPausedLessonPaused) {
    startLesson(PRACTICE_LESSON);
    stage.advance(3000);
    tapButton(Style::PLAYER_PLAY_PAUSE_BUTTON);
    // Stopping the practice ends the wait, but the pause has been asked for separately and holds
    // until play is pressed.
    tapKey(Dictionary::BTN_PLAYER_SCREEN_STOP_PRACTICE_TXT);
    EXPECT_FALSE(GameContext::isPracticePaused());
    EXPECT_TRUE(isSilent());
    tapButton(Style::PLAYER_PLAY_PAUSE_BUTTON);
    EXPECT_EQ(clockSpeed(), 1000);
}

TEST_F(PlayerScreenTest, RewindEndsAWait) {
    startLesson(PRACTICE_LESSON);
    stage.advance(3000);
    ASSERT_TRUE(GameContext::isPracticePaused());
    tapButton(Style::PLAYER_REWIND_BUTTON);
    EXPECT_EQ(clockSpeed(), 1000);
    EXPECT_FALSE(GameContext::isPracticePaused());
}

// The back key. What it does to the two prompts is tested with them.

struct BackCase {
    const char* name;
    // Brings a fresh player into the state in which the back key is pressed.
    std::function<void(TestPlayer&)> reach;
    /// Otherwise it leads to the list.
    bool leaves;
    // Going back from a running lesson leads to the list with the lesson still open, so nothing is
    // reported. The one report comes when the list itself is left in mid-lesson.
    std::size_t quitReports = 0;

    friend void PrintTo(const BackCase& value, std::ostream* out) { *out << value.name; }
};

/// Presses a button without letting what it posts run.
void trigger(TestPlayer& player, std::string_view style) {
    player.button(style)->triggered.dispatch();
}

void play(TestPlayer& player) {
    player.startLesson();
    player.playAlong(2600);
}

const BackCase BACK_CASES[] = {
    {"List", [](TestPlayer& player) { player.openList(); }, true},
    {"ListInMidLesson",
     [](TestPlayer& player) {
         play(player);
         player.tapButton(Style::LESSONS_MENU_BUTTON);
     },
     true, 1},
    {"TunerLoadingFromTheList",
     [](TestPlayer& player) {
         player.openList();
         // A plain tap would let the loading finish, and the state to be tested would be gone.
         trigger(player, Style::LESSON_LIST_TUNER_BUTTON);
         ASSERT_TRUE(player.showsKey(Dictionary::LBL_BUSY_CONTROL_BUILDING_TUNER_TXT));
     },
     true},
    {"TunerLoadingForALesson",
     [](TestPlayer& player) {
         player.openList();
         // Selected directly and not settled, so that the tuner is still loading for the lesson.
         player.stage.find<List>()->setSelectedIndex(0);
         ASSERT_TRUE(player.showsKey(Dictionary::LBL_BUSY_CONTROL_BUILDING_TUNER_TXT));
     },
     false},
    {"Tuning", [](TestPlayer& player) { player.openLesson(0); }, true},
    {"SkipConfirmation",
     [](TestPlayer& player) {
         player.openLesson(0);
         player.tapButton(Style::SKIP_BUTTON);
     },
     true},
    {"Tips",
     [](TestPlayer& player) {
         player.openLesson(0);
         player.skipTuning();
     },
     false},
    {"Loading",
     [](TestPlayer& player) {
         // The held download keeps the lesson loading for as long as the test runs. To pass, the
         // back key has to cancel this request, since it is never answered.
         player.backend.hold(TestBackend::SOUNDS);
         player.startLesson();
         player.stage.advance(6000);
     },
     false},
    {"Playing", play, false},
    {"Paused",
     [](TestPlayer& player) {
         play(player);
         togglePlay(player);
     },
     false},
    {"TempoSelector",
     [](TestPlayer& player) {
         play(player);
         player.tapButton(Style::TEMPO_BUTTON);
     },
     false},
    {"PracticeWait",
     [](TestPlayer& player) {
         player.startLesson(PRACTICE_LESSON);
         player.stage.advance(3000);
     },
     false},
};

class BackKeyTest : public PlayerScreenTest, public WithParamInterface<BackCase> {};

TEST_P(BackKeyTest, LeavesNothingBehind) {
    GetParam().reach(*this);
    const int downloads = runtime.http().count(TestBackend::SOUNDS);
    // Dispatched directly, right in the state reached. The clock is read straight afterwards, and
    // the 30 s that follow give leftover timers, loads or sounds time to show themselves.
    stage->backKeyPressed.dispatch();
    const int clock = lessonClock();
    stage.advance(30'000);

    EXPECT_EQ(screenId(), GetParam().leaves ? ScreenId::MARKET_SCREEN : ScreenId::PLAYER_SCREEN);
    if (!GetParam().leaves) {
        EXPECT_NE(stage.find<LessonList>(), nullptr);
        EXPECT_EQ(stage.find<BusyControl>(), nullptr);
    }
    EXPECT_EQ(stage.find<AbstractPopup>(), nullptr);
    EXPECT_EQ(stage.find<Callout>(), nullptr);
    EXPECT_EQ(stage.find<TunerRuler>(), nullptr);
    // The tuner's model has to be let go as well, even when the key came while it was loading.
    EXPECT_EQ(AppContext::appAssets()->tunerAssets().head3d(), nullptr);
    // An unchanged clock and download count show that no lesson started or ran on behind the list
    // or the next screen.
    EXPECT_EQ(lessonClock(), clock);
    EXPECT_EQ(runtime.http().count(TestBackend::SOUNDS), downloads);
    for (const SentRequest& request : runtime.http().requests())
        EXPECT_TRUE(request.isAnswered() || request.isCancelled()) << request.url;
    EXPECT_THAT(reports("Quit lesson"), SizeIs(GetParam().quitReports));
    EXPECT_THAT(reports("End lesson"), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, BackKeyTest, ValuesIn(BACK_CASES), PrintToStringParamName());

TEST_F(PlayerScreenTest, TheBackKeyDoesNothingWhileTheNextScreenLoads) {
    startLesson();
    int requests = 0;
    Owner listening;
    // The keys are pressed from inside the navigation request, at the moment the player is being
    // left. The counter rises before the check, so a request caused by a press is counted without
    // pressing again, which would recurse without end.
    screen().navigationRequested.connect(listening, [&](NavigationEvent, NavigationData) {
        if (++requests == 1)
            for (int press = 0; press < 2; ++press)
                stage->backKeyPressed.dispatch();
    });
    stage.advance(THE_END);
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(isOn(ScreenId::PLAY_END_SCREEN));
}

// A road that the player did not take can still take it away: a logout that was asked for elsewhere, and
// whose answer comes while the player is up, has the last word.

struct OvertakenCase {
    const char* name;
    void (*reach)(PlayerScreenTest&);

    friend void PrintTo(const OvertakenCase& value, std::ostream* out) { *out << value.name; }
};

const OvertakenCase OVERTAKEN_CASES[] = {
    {"Tuning", [](PlayerScreenTest& test) { test.openLesson(0); }},
    {"Lesson",
     [](PlayerScreenTest& test) {
         test.startLesson();
         test.playAlong(2000);
     }},
};

class OvertakenTest : public PlayerScreenTest, public WithParamInterface<OvertakenCase> {};

TEST_P(OvertakenTest, ALateLogoutSilencesThePlayerItTakesAway) {
    openList();
    // The logout request stays open while the player is opened, so its answer arrives after the
    // later navigation.
    backend.hold(TestBackend::LOGOUT);
    navigator().navigate(NavigationEvent::NAV_WELCOME_SCREEN, {.logout = true});
    settle();
    GetParam().reach(*this);
    // Makes sure that there is something to silence; without it the checks at the end could pass
    // on a player that never listened.
    ASSERT_TRUE(runtime.microphone()->hasListeners());

    // The answer takes the user to the welcome screen without any action in the player, which has
    // to stop its sound and its listening on being removed.
    backend.release(TestBackend::LOGOUT);
    settle();
    EXPECT_TRUE(isOn(ScreenId::WELCOME_SCREEN));
    EXPECT_FALSE(runtime.microphone()->hasListeners());
    EXPECT_TRUE(isSilent());
}

INSTANTIATE_TEST_SUITE_P(, OvertakenTest, ValuesIn(OVERTAKEN_CASES), PrintToStringParamName());

} // namespace
} // namespace fretzel::test
