/*
 * Plays whole guided tunings through the real player, on a simulated clock, and checks what the
 * stage, the speaker and the reports show. A string is sounded in one of two ways: pluckUntil
 * feeds a synthetic tone to the microphone in slices, while sendReadings hands over finished pitch
 * readings where the number of readings matters. Tests wait for the greeting or the strum flag
 * before they rely on advice, since the tuner holds it back until then. The later tests leave the
 * tuning at awkward moments and check that nothing of it lives on in the list, the lesson or the
 * next run.
 */
#include "context/AppContext.h"
#include "dictionary/Dictionary.h"
#include "support/PlayIntoMicrophone.h"
#include "support/TestPlayer.h"
#include "support/TunerReadings.h"
#include "ui/FZFrameClip.h"
#include "ui/comps/popups/AbstractPopup.h"
#include "ui/player/BubbleArea.h"
#include "ui/player/GuitarHead.h"
#include "ui/player/MessageDisc.h"
#include "ui/player/PegInstruction.h"
#include "ui/player/ScoreUI.h"
#include "ui/player/StrumFlag.h"
#include "ui/player/TargetLine.h"
#include "ui/player/TunerRuler.h"
#include "ui/theme/FretzelButtonTheme.h"
#include "ui/theme/FretzelMobileTheme.h"
#include "ui/theme/IAppAssets.h"

#include <gtest/gtest.h>

namespace fretzel::test {
namespace {

using Keys = Dictionary;

// The highest position in the tuning order and also the lowest lane row, as both count from 0. So
// position p lies on row LAST - p: the string tuned first is on row 5.
constexpr int LAST = 5;
/// A move of the meter's pick, with the frames that it may be late.
constexpr double MOVE_MS = 850;

/// The player in the middle of a guided tuning. Strings are named by their position in the tuning order.
class TuningPlayer : public TestPlayer {
public:
    explicit TuningPlayer(AppSetup setup = {}) : TestPlayer(std::move(setup)) {
        lesson(0)["tips"] = Json::array();
        openLesson(0);
        // A click, which is no note, shows that the microphone works, so that no prompt gets in the way.
        std::array<float, 512> click{0.5F};
        // Just the first of the 512 samples is 0.5; the initialiser leaves the others at zero,
        // which makes this a click and not a steady level.
        playIntoMicrophone(runtime, click);
    }

    // A left-handed player tunes in the opposite order, so position 0 gives entry 5 of
    // OPEN_STRINGS instead of entry 0. The hand is read from AppContext at the time of the call,
    // so the player must have been set up before.
    [[nodiscard]] static double pitchOf(int position) {
        return OPEN_STRINGS.at(AppContext::leftPlayer() ? LAST - position : position);
    }

    /// Plucks a string again and again until `done` holds.
    [[nodiscard]] bool pluckUntil(double hz, const std::function<bool()>& done) {
        // One ring of 1000 ms is cut into 20 slices of 50 ms. After slice 19 the index wraps to 0,
        // which plucks the string anew, and after 200 slices, ten plucks, the loop gives up.
        // `done` is asked before each slice, so nothing is played when it holds already, and once
        // more at the end, so that running out of plucks returns false.
        constexpr double RING_MS = 1000;
        constexpr std::size_t SLICES = 20;
        GuitarTake take(runtime.microphone()->rate(), RING_MS);
        const auto samples = take.tone(0, hz, {.ringMs = RING_MS}).samples();
        const std::size_t slice = samples.size() / SLICES;
        for (std::size_t played = 0; played < 10 * SLICES && !done(); ++played)
            playIntoMicrophone(runtime, samples.subspan(played % SLICES * slice, slice));
        return done();
    }
    [[nodiscard]] bool pluckUntilShown(double hz, std::string_view key) {
        return pluckUntil(hz, [&] { return showsKey(key); });
    }

    // Gives up after 600 frames and then returns false, so a state that is never reached fails the
    // caller's assertion instead of hanging the test.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 600 && !done(); ++frame)
            runtime.clock().advanceFrames();
        return done();
    }
    // The greeting counts as over when its text has gone. A failed ASSERT in this helper leaves
    // the helper alone; the test that called it runs on.
    void hearGreeting() {
        ASSERT_TRUE(waitUntil([this] { return !showsKey(Keys::TUNER_START_TUNING); }));
    }

    /// Tunes the strings up to `position` by exact readings, and stops as that one's praise begins.
    void tuneThrough(int position) {
        // Begins with position 0 each time, so it needs a tuning in which no string has been tuned
        // yet. The wait for the flag bridges the praise of the string before; without it the next
        // readings would come while no string is being asked for.
        for (int next = 0; next <= position; ++next) {
            ASSERT_TRUE(waitUntil([this] { return stage.find<StrumFlag>(); }));
            sendReadings(pitchOf(next), READINGS_TO_TUNE);
        }
    }

    /// The flag's words and string name, joined by blanks.
    [[nodiscard]] std::string flagText() {
        std::string text;
        if (const auto* flag = stage.find<StrumFlag>())
            for (const Label* label : flag->descendants<Label>())
                text += (text.empty() ? "" : " ") + label->text();
        return text;
    }

    /// The numbers of the pegs that turn, negative for those that turn backwards; they count from 1.
    [[nodiscard]] std::vector<int> turningPegs() {
        // The number goes up for each clip, turning or not, because it is raised before the
        // condition is tested. If the second clip alone plays in reverse, the result is {-2}.
        // Counting from 1 keeps the sign meaningful for the first peg, as -0 would equal 0.
        std::vector<int> turning;
        int number = 0;
        for (const FZFrameClip* peg : stage.findAll<FZFrameClip>())
            if (++number; peg->isPlaying())
                turning.push_back(peg->reverse() ? -number : number);
        return turning;
    }

    /// The lane rows on whose string something lies.
    [[nodiscard]] std::vector<int> rowsUnder(const std::vector<const DisplayObject*>& objects) {
        // The lane must be on the stage, since it is dereferenced unchecked. rowTop counts from
        // the top of the lane, so the lane's own y is taken off the object's centre first. A
        // centre 8 pixels or more away from each row adds nothing to the result.
        const BubbleArea& lane = *stage.find<BubbleArea>();
        std::vector<int> rows;
        for (const DisplayObject* object : objects)
            for (int row = 0; row <= LAST; ++row)
                if (std::abs(object->stageBounds().center().y - lane.stageBounds().y - lane.rowTop(row)) < 8)
                    rows.push_back(row);
        return rows;
    }
    [[nodiscard]] std::vector<int> swingingRows() {
        const auto clips = stage.find<BubbleArea>()->descendants<FrameClip>();
        return rowsUnder({clips.begin(), clips.end()});
    }
    [[nodiscard]] std::vector<int> crossedOutRows() {
        const Label* cross = stage.findText("X");
        return cross ? rowsUnder({cross}) : std::vector<int>{};
    }

    // Uses EXPECT throughout, so that one call reports each leftover and not just the first.
    void expectNoTraceOfTuning() {
        EXPECT_EQ(stage.find<TunerRuler>(), nullptr);
        EXPECT_EQ(stage.find<GuitarHead>(), nullptr);
        EXPECT_EQ(stage.find<MessageDisc>(), nullptr);
        EXPECT_EQ(stage.find<StrumFlag>(), nullptr);
        EXPECT_EQ(stage.find<AbstractPopup>(), nullptr);
        EXPECT_EQ(button(FretzelMobileTheme::SKIP_BUTTON), nullptr);
        EXPECT_FALSE(showsKey(Keys::TUNER_KEEP_STRUMMING));
        EXPECT_FALSE(stage.shows("X"));
        // The lesson list and the market may show no lane, and swingingRows() dereferences it, so
        // this check has to come first. Where there is a lane, the target line, absent during a
        // tuning, must be back.
        if (stage.find<BubbleArea>()) {
            EXPECT_TRUE(swingingRows().empty());
            EXPECT_NE(stage.find<TargetLine>(), nullptr);
        }
    }

    void openLessonList() { tapButton(FretzelButtonTheme::LESSONS_MENU_BUTTON); }
    void startTuningFromList() {
        tapButton(FretzelButtonTheme::LESSON_LIST_TUNER_BUTTON);
        ASSERT_TRUE(waitUntil([this] { return stage.find<TunerRuler>(); }));
    }
};

// The name ends up in the test's name, through operator<< and PrintToStringParamName, and in the
// names of the screenshots. It must therefore be unique and made of letters, digits or
// underscores.
struct Guitarist {
    const char* name;
    AppSetup setup;

    friend std::ostream& operator<<(std::ostream& out, const Guitarist& who) { return out << who.name; }
};

class WholeTuningTest : public testing::TestWithParam<Guitarist> {};

// Takes each string from flat to sharp to exact, and checks the flag, the pegs and the swinging
// row at each stage. The rounds depend on each other: one ends when its praise has closed, and the
// next reads the new flag at once, without waiting.
TEST_P(WholeTuningTest, BringsSixDetunedStringsToPitch) {
    TuningPlayer player(GetParam().setup);
    const auto picture = [&](const std::string& state) {
        player.stage.screenshot(std::string("tuner-") + GetParam().name + '-' + state);
    };
    const bool isLeft = GetParam().setup.leftHanded;
    // A small e is the high string and a capital E the low one. The order must agree with
    // pitchOf(), which mirrors the positions for the same hand.
    const std::string order = isLeft ? "eBGDAE" : "EADGBe";
    picture("greeting");
    player.hearGreeting();

    for (int position = 0; position <= LAST; ++position) {
        const std::string name = order.substr(position, 1);
        const std::string number = std::to_string(position);
        const double pitch = TuningPlayer::pitchOf(position);
        SCOPED_TRACE(name);
        EXPECT_EQ(player.flagText(), AppContext::getText(Keys::TUNER_STRUM) + ' ' + name);
        EXPECT_EQ(player.swingingRows(), std::vector{LAST - position});
        EXPECT_EQ(player.stage.find<TargetLine>(), nullptr);

        // The string tuned last is not heard any more, though the microphone goes on for a while after it has
        // fallen quiet, and this one is heard as soon as it sounds.
        const EventLog fails(FretzelEvents::dispatcher().stringTuneFail);
        const EventLog crosses(FretzelEvents::dispatcher().stringMarkError);
        player.keepSilent(500);
        EXPECT_TRUE(fails.empty());
        picture("asked" + number);
        const Milliseconds plucked = player.runtime.clock().now();
        // A factor of 0.975 is about 44 cents flat, less than half a semitone, so the pitch is
        // still nearest to the string that was asked for and must bring no cross. For a string at
        // 110 Hz it is 107.25 Hz.
        ASSERT_TRUE(player.pluckUntil(pitch * 0.975, [&] { return !fails.empty(); }));
        EXPECT_LE(player.runtime.clock().now() - plucked, Milliseconds(500));
        ASSERT_TRUE(player.pluckUntilShown(pitch * 0.975, Keys::TUNER_TIGHTEN_IT));
        EXPECT_TRUE(crosses.empty());
        // The tolerance of 1% is narrower than the detuning of 2.5%, so a reading at the exact
        // pitch, left over from an earlier pluck, would not pass.
        for (const StringTuneFailEvent& fail : fails)
            EXPECT_NEAR(fail.hz, pitch * 0.975, pitch / 100);
        EXPECT_EQ(player.turningPegs(), std::vector{position + 1});
        picture("tighten" + number);
        ASSERT_TRUE(player.pluckUntilShown(pitch * 1.025, Keys::TUNER_LOOSEN_IT));
        // The same peg as before, now backwards: position 0 gives -1 and position 5 gives -6.
        EXPECT_EQ(player.turningPegs(), std::vector{-position - 1});
        EXPECT_EQ(player.flagText(), AppContext::getText(Keys::TUNER_HIT) + ' ' + name + ' ' +
                                         AppContext::getText(Keys::TUNER_AGAIN));
        picture("loosen" + number);
        ASSERT_TRUE(player.pluckUntilShown(pitch, Keys::TUNER_KEEP_STRUMMING));
        picture("keep" + number);
        ASSERT_TRUE(player.pluckUntilShown(pitch, position < LAST ? Keys::TUNER_IS_TUNED_GOOD_JOB
                                                                  : Keys::TUNER_YOURE_IN_TUNE));
        EXPECT_TRUE(player.turningPegs().empty());
        EXPECT_TRUE(player.swingingRows().empty());
        // The lesson clock stands at -1 until the tuning is over.
        EXPECT_EQ(player.lessonClock(), -1);
        picture("tuned" + number);
        ASSERT_TRUE(player.waitUntil([&] { return !player.stage.find<MessageDisc>(); }));
    }

    ASSERT_TRUE(player.waitUntil([&] { return player.lessonClock() > 0; }));
    player.expectNoTraceOfTuning();
    EXPECT_EQ(player.reports("Finished tuning"), player.reports("Start tuning"));

    const IAppAssets& voice = *AppContext::appAssets();
    // The first string has no clip of its own in this list, which goes from the greeting straight
    // to the second string. For the left hand the reversal leaves the greeting in front and turns
    // A, D, G, B into B, G, D, A, with the low E after them. The farewell comes last in either
    // case.
    std::vector spoken{voice.startTuning(), voice.A_string(), voice.D_string(), voice.G_string(),
                       voice.B_string()};
    if (isLeft)
        std::reverse(spoken.begin() + 1, spoken.end());
    spoken.push_back(isLeft ? voice.low_E_string() : voice.high_e_string());
    spoken.push_back(voice.endTuning());
    for (std::size_t i = 0; i < spoken.size(); ++i)
        EXPECT_TRUE(player.runtime.speaker().channels().at(i)->sound->mp3 == spoken[i]->mp3) << "Voice " << i;
}

INSTANTIATE_TEST_SUITE_P(
    , WholeTuningTest,
    testing::Values(Guitarist{"right", {}},
                    Guitarist{"left", {.device = SMALL_DEVICE, .locale = "ru_RU", .leftHanded = true}},
                    Guitarist{"es", {.device = SMALL_DEVICE, .locale = "es_ES"}},
                    Guitarist{"pt", {.locale = "pt_PT", .leftHanded = true}}),
    testing::PrintToStringParamName());

// With E to be tuned, a plucked G, at position 3, is crossed out on row 2. The A that follows
// would belong on row 4, but the cross already up stays where it is. After 800 ms it has gone, an
// error that names row LAST brings up none, and then A gets its cross.
TEST(GuidedTuningTest, CrossesOutOneWrongStringAtATime) {
    TuningPlayer player;
    player.hearGreeting();
    ASSERT_TRUE(player.pluckUntil(TuningPlayer::pitchOf(3), [&] { return player.stage.shows("X"); }));
    EXPECT_EQ(player.crossedOutRows(), std::vector{2});
    player.stage.screenshot("tuner-wrong-string");

    sendReadings(TuningPlayer::pitchOf(1), 10);
    EXPECT_EQ(player.crossedOutRows(), std::vector{2});
    player.stage.advance(800);
    FretzelEvents::dispatcher().stringMarkError.dispatch({LAST});
    EXPECT_FALSE(player.stage.shows("X")) << "That is the string to tune";
    sendReadings(TuningPlayer::pitchOf(1), 10);
    EXPECT_EQ(player.crossedOutRows(), std::vector{4});
}

TEST(GuidedTuningTest, HoldsAdviceBackUntilItCanBeTrusted) {
    TuningPlayer player;
    player.stage.advance(2100);
    ASSERT_TRUE(player.showsKey(Keys::TUNER_START_TUNING));
    sendReadings(80);
    EXPECT_EQ(player.flagText(), "Strum E") << "The greeting is still being spoken";
    player.hearGreeting();
    // A weak reference turns empty when its object is destroyed. That it still holds further down
    // proves that this very instruction stayed up, and not that an equal one took its place.
    const Weak instruction(*player.stage.find<PegInstruction>());

    sendReadings(79, 6);
    player.stage.advance(MOVE_MS);
    sendReadings(TuningPlayer::pitchOf(0), 2);
    player.stage.advance(1500);
    EXPECT_TRUE(instruction) << "Neither the same advice nor the pick's way back to the centre replaces it";

    // Two exact readings were sent above, so these bring the sum to READINGS_TO_TUNE.
    sendReadings(TuningPlayer::pitchOf(0), READINGS_TO_TUNE - 2);
    ASSERT_TRUE(player.waitUntil([&] { return player.flagText() == "Strum A"; }));
    FretzelEvents::dispatcher().tunerRulerEnd.dispatch({.stringIndex = 1, .hz = 82, .reqHz = 110});
    EXPECT_TRUE(player.turningPegs().empty()) << "The last string may still be ringing";
    // Fences in the end of the pause that follows a new flag: 1950 ms after it a flat reading of A
    // still brings no advice, and 100 ms later it does.
    player.stage.advance(1950);
    sendReadings(108);
    EXPECT_EQ(player.flagText(), "Strum A");
    player.stage.advance(100);
    sendReadings(108, 6);
    EXPECT_EQ(player.flagText(), "Hit A again");
}

// While the question is up, pluckUntil plays all its ten plucks without one being heard. The log
// spans both rounds, one for the cancel key and one for the close button, so each compares with
// the size it found at its start.
TEST(GuidedTuningTest, ListensAgainWhenTheSkipIsCalledOff) {
    TuningPlayer player;
    const EventLog readings(FretzelEvents::dispatcher().stringInTune);
    for (const bool byCloseButton : {false, true}) {
        SCOPED_TRACE(byCloseButton);
        const std::size_t before = readings.size();
        const auto isHeard = [&] { return readings.size() > before; };
        player.tapButton(FretzelMobileTheme::SKIP_BUTTON);
        player.stage.screenshot("tuner-skip");
        EXPECT_FALSE(player.pluckUntil(80, isHeard));
        byCloseButton ? player.closePopup() : player.tapKey(Keys::BTN_LOGIN_PROBLEM_CANCEL_TXT);
        EXPECT_TRUE(player.pluckUntil(80, isHeard));
    }
    EXPECT_TRUE(player.reports("Skipped tuning").empty());
}

TEST(GuidedTuningTest, ASkipSilencesTheGreetingAndTellsHowFarTheTuningGot) {
    TuningPlayer player;
    player.skipTuning();
    player.stage.advance(1000);
    EXPECT_EQ(player.runtime.speaker().channels().size(), 1u) << "Only the backing track";
    EXPECT_GT(player.lessonClock(), 0);

    player.openLessonList();
    player.startTuningFromList();
    EXPECT_TRUE(player.showsKey(Keys::BTN_PLAYER_LEFT_CANVAS_SKIP_TUNE_CONTINUE_TXT));
    EXPECT_EQ(player.stage.find<ScoreUI>(), nullptr);
    player.tuneThrough(1);
    player.stage.screenshot("tuner-from-list");
    player.skipTuning();
    player.expectNoTraceOfTuning();
    EXPECT_NE(player.stage.find<ScoreUI>(), nullptr);

    // The reported index is the position that was due next: 0 when nothing had been tuned, and 2
    // after positions 0 and 1, even though the praise for position 1 had barely begun.
    const std::vector<Json> reports = player.reports("Skipped tuning");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0]["String index"], 0);
    EXPECT_EQ(reports[1]["String index"], 2);
}

// Ends the sound started last by hand, right after the last string is tuned and with the skip
// question open. The question must go as well, and a clock that is no longer -1 shows that the
// lesson has begun.
TEST(GuidedTuningTest, TheFarewellMayEndBeforeTheLastPraiseHasOpened) {
    TuningPlayer player;
    player.tuneThrough(LAST);
    player.tapButton(FretzelMobileTheme::SKIP_BUTTON);
    player.runtime.speaker().channels().back()->completed.dispatch();
    player.stage.advance(100);
    player.expectNoTraceOfTuning();
    EXPECT_GE(player.lessonClock(), 0);
}

// `reach` is a plain function pointer, so the lambdas in the table may capture nothing and work on
// the player they are given.
struct Moment {
    const char* name;
    void (*reach)(TuningPlayer&);

    friend std::ostream& operator<<(std::ostream& out, const Moment& moment) { return out << moment.name; }
};

const Moment AWKWARD_MOMENTS[] = {
    {"BeforeTheGreeting", [](TuningPlayer&) {}},
    {"InTheGreeting", [](TuningPlayer& player) { player.stage.advance(1000); }},
    {"WithAllSignsUp",
     [](TuningPlayer& player) {
         // Three kinds of reading follow one another: a flat E, ten of the A string while E is
         // asked for, and a few exact ones.
         sendReadings(80);
         player.stage.advance(MOVE_MS);
         sendReadings(110, 10);
         sendReadings(TuningPlayer::pitchOf(0), 3);
     }},
    {"AsAPraiseOpens", [](TuningPlayer& player) { player.tuneThrough(0); }},
    {"InAPraise",
     [](TuningPlayer& player) {
         player.tuneThrough(0);
         player.stage.advance(800);
     }},
    {"AsTheLastPraiseOpens", [](TuningPlayer& player) { player.tuneThrough(LAST); }},
    {"InTheLastPraise",
     [](TuningPlayer& player) {
         player.tuneThrough(LAST);
         player.stage.advance(800);
     }},
};

class LeavingTheTuningTest : public testing::TestWithParam<Moment> {
protected:
    // The member `player` is complete before this body runs, although it is declared further down.
    // GoogleTest builds a new fixture for each test, so no two tests share a player.
    LeavingTheTuningTest() { GetParam().reach(player); }

    TuningPlayer player;
};

// Opens its event log after the second start, so an end recorded before any string has been tuned
// can come only from the run that was left. The 8000 ms give its delayed steps time to show up.
// Six strings tuned afterwards must give exactly six ends.
TEST_P(LeavingTheTuningTest, ForTheListLeavesNothingToDisturbTheNextRun) {
    player.openLessonList();
    player.expectNoTraceOfTuning();

    player.startTuningFromList();
    const EventLog sequenceEnds(FretzelEvents::dispatcher().leftPlayerCanvesEndSuccess);
    player.stage.advance(450);
    EXPECT_EQ(player.stage.findAll<MessageDisc>().size(), 1u);
    player.stage.advance(8000);
    EXPECT_TRUE(sequenceEnds.empty());
    EXPECT_EQ(player.flagText(), "Strum E");
    EXPECT_EQ(player.swingingRows(), std::vector{LAST});

    player.tuneThrough(LAST);
    ASSERT_TRUE(player.waitUntil([&] { return player.lessonClock() > 1500; }));
    player.expectNoTraceOfTuning();
    EXPECT_EQ(sequenceEnds.size(), 6u);
}

// Some of the moments lie in the last praise, after which a tuning goes on to the lesson by
// itself. The 5000 ms would bring out such a second start beside the one from the skip.
TEST_P(LeavingTheTuningTest, BySkipStartsTheLessonOnce) {
    player.skipTuning();
    player.expectNoTraceOfTuning();
    player.keepSilent(5000);
    player.expectNoTraceOfTuning();
    EXPECT_EQ(player.reports("Start lesson").size(), 1u);
}

TEST_P(LeavingTheTuningTest, ByTheBackKeyTakesTheSkipQuestionAlong) {
    player.tapButton(FretzelMobileTheme::SKIP_BUTTON);
    player.stage.pressBack();
    player.expectNoTraceOfTuning();
    player.stage.advance(10'000);
    EXPECT_EQ(player.screenId(), ScreenId::MARKET_SCREEN);
    EXPECT_EQ(player.runtime.speaker().playingCount(), 0);
    EXPECT_TRUE(player.reports("Start lesson").empty());
}

INSTANTIATE_TEST_SUITE_P(, LeavingTheTuningTest, testing::ValuesIn(AWKWARD_MOMENTS),
                         testing::PrintToStringParamName());

} // namespace
} // namespace fretzel::test
