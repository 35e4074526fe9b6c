/*
 * Feeds pitches to a Tuner and logs the four events it answers with: fail, in tune, success and
 * wrong string. A run asks for one string at a time. Once a string is tuned, judging pauses until
 * leftPlayerCanvesEndSuccess calls for the next, so tests that go on to another string have to
 * dispatch it. Several rules depend on streaks of readings, which is why the tests send exact
 * counts on either side of a limit.
 */
#include "ui/player/Tuner.h"

#include "context/AppContext.h"
#include "game/GameContext.h"
#include "support/TestApp.h"
#include "support/TunerReadings.h"

#include <gtest/gtest.h>

namespace fretzel::test {
namespace {

constexpr double LOW_E = OPEN_STRINGS[0];

class TunerTest : public testing::Test {
protected:
    TunerTest() { app.startOffScreen(); }

    /// Starts a run and tunes the strings before `position`.
    void startAt(int position, bool leftHanded = false) {
        AppContext::setLeftPlayer(leftHanded);
        // emplace() destroys the Tuner of an earlier call, so a loop of cases can start afresh
        // each time.
        tuner.emplace().startTuner(Tuner::standardStringNames());
        for (int tuned = 0; tuned < position; ++tuned) {
            // Left-handed runs go through the strings from the other end: the first one tuned is 5
            // - 0 = 5, the high E.
            sendReadings(OPEN_STRINGS.at(leftHanded ? 5 - tuned : tuned), READINGS_TO_TUNE);
            events.leftPlayerCanvesEndSuccess.dispatch({});
        }
        // Tuning the earlier strings filled the logs. Clearing them lets a test count from the
        // string it asks about.
        fails.clear();
        inTune.clear();
        successes.clear();
        errors.clear();
    }

    TestApp app;
    FretzelEvents::Dispatcher& events = FretzelEvents::dispatcher();
    EventLog<StringTuneFailEvent> fails{events.stringTuneFail};
    EventLog<StringInTuneEvent> inTune{events.stringInTune};
    EventLog<StringTuneSuccessEvent> successes{events.stringTuneSuccess};
    EventLog<StringMarkEvent> errors{events.stringMarkError};
    std::optional<Tuner> tuner;
};

// The pairs sit on either side of each limit. The low E at 82.41 accepts 83.40 but not 83.41, just
// under 1 Hz; the B at 246.94 accepts 246.35 but not 246.34, just under 0.6. For the A, 165 is
// exactly halfway between 110 and 220 and goes to the open string.
TEST_F(TunerTest, JudgesAgainstTheNearerOfOpenStringAndOctave) {
    constexpr double IN_TUNE = 0;
    const struct {
        int position;
        double hz;
        double failsAgainst;
    } cases[] = {
        {0, 83.40, IN_TUNE},  {0, 83.41, 82.41},   {0, 81.42, IN_TUNE},  {0, 81.41, 82.41},
        {0, 165.80, IN_TUNE}, {0, 165.81, 164.81}, {1, 165, 110},        {1, 165.01, 220},
        {1, 220.59, IN_TUNE}, {1, 220.60, 220},    {4, 246.35, IN_TUNE}, {4, 246.34, 246.94},
        {5, 330.22, IN_TUNE}, {5, 330.23, 329.63},
    };
    for (const auto& [position, hz, failsAgainst] : cases) {
        SCOPED_TRACE(hz);
        startAt(position);
        sendReadings(hz);
        EXPECT_EQ(fails.empty() ? IN_TUNE : fails[0].reqHz, failsAgainst);
        ASSERT_EQ(inTune.size(), 1u);
        // A reading that fails still sends an in-tune event, but with an empty string name.
        EXPECT_EQ(inTune[0].stringName.empty(), failsAgainst != IN_TUNE);
    }
}

TEST_F(TunerTest, ForgivesFiveStrayReadingsButNotSix) {
    startAt(0);
    sendReadings(80);
    EXPECT_EQ(fails.size(), 1u);

    // One reading short of success, the sixth stray throws the streak away and counts as a fail.
    // The next READINGS_TO_TUNE - 1 readings therefore do not finish the string.
    sendReadings(LOW_E, READINGS_TO_TUNE - 1);
    sendReadings(80, 6);
    EXPECT_EQ(fails.size(), 2u);

    sendReadings(LOW_E, READINGS_TO_TUNE - 1);
    sendReadings(80, 5);
    EXPECT_EQ(fails.size(), 2u);
    EXPECT_TRUE(successes.empty());
    sendReadings(LOW_E);
    ASSERT_EQ(successes.size(), 1u);
    EXPECT_EQ(successes[0].stringName + successes[0].nextStringName, "EA");
    // Strays are forgiven but not counted: the last iteration, from 0, is that of an unbroken
    // streak.
    EXPECT_EQ(inTune.back().iteration, READINGS_TO_TUNE - 1);
}

TEST_F(TunerTest, ThePlatformDecidesHowLongAStringMustStayInTune) {
    for (const auto& [platform, readings] : {std::pair{"WEB", 24}, {"other", 6}}) {
        AppContext::setPlatform(platform);
        // At position 0 startAt() sends no readings of its own, whose number would not suit both
        // platforms.
        startAt(0);
        sendReadings(LOW_E, readings - 1);
        EXPECT_TRUE(successes.empty()) << platform;
        sendReadings(LOW_E);
        EXPECT_EQ(successes.size(), 1u) << platform;
    }
}

TEST_F(TunerTest, JudgesOnlyWhileAStringIsAskedFor) {
    tuner.emplace();
    sendReadings(70);
    tuner->startTuner(Tuner::standardStringNames());
    sendReadings(LOW_E, READINGS_TO_TUNE);
    // The string is tuned but the next is not yet called for, so even 70 Hz is no fail.
    sendReadings(70);
    EXPECT_TRUE(fails.empty());

    events.leftPlayerCanvesEndSuccess.dispatch({});
    sendReadings(108);
    ASSERT_EQ(fails.size(), 1u);
    EXPECT_EQ(fails[0].stringIndex, 1);

    tuner->stop();
    sendReadings(108, 20);
    EXPECT_EQ(fails.size(), 1u);
    EXPECT_EQ(Tuner::animationClock(), nullptr);
}

TEST_F(TunerTest, TellsWhichWrongStringWasPlayed) {
    // A wrong string is reported by its row. Right-handed, the A (index 1) is row 4 and the high E
    // row 0; left-handed, the A is row 1. A pitch near no string, or merely off the one asked for,
    // has no row.
    constexpr int NO_ROW = -1;
    const struct {
        bool leftHanded;
        int position;
        double hz;
        int row;
    } cases[] = {
        {false, 0, 110, 4},   {true, 0, 110, 1},          {false, 0, 329.63, 0},
        {false, 5, LOW_E, 5}, {true, 0, LOW_E, 0},        {true, 1, 329.63, 5},
        {false, 1, 41.2, 0},  {false, 0, 261.63, NO_ROW}, {false, 0, 81, NO_ROW},
    };
    for (const auto& [leftHanded, position, hz, row] : cases) {
        SCOPED_TRACE(testing::Message() << leftHanded << ' ' << position << ' ' << hz);
        startAt(position, leftHanded);
        sendReadings(hz, 9);
        EXPECT_TRUE(errors.empty());
        // Errors come at the 10th and 20th wrong reading. 9 + 20 = 29 stops short of a third.
        sendReadings(hz, 20);
        EXPECT_EQ(errors.size(), row == NO_ROW ? 0u : 2u);
        EXPECT_EQ(errors.empty() ? NO_ROW : errors[0].stringIndex, row);
    }
}

TEST_F(TunerTest, OnlyAnotherWrongStringBreaksAStreak) {
    startAt(0);
    sendReadings(110, 9);
    // 196 is another open string, so the first nine are lost and the next nine are not enough.
    sendReadings(196);
    sendReadings(110, 9);
    EXPECT_TRUE(errors.empty());
    // Neither the right string nor a pitch that belongs to none resets the count, so the next 110
    // is the tenth.
    sendReadings(LOW_E);
    sendReadings(261.63);
    sendReadings(110);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(TunerTest, AStreakOfWrongReadingsEndsWithItsString) {
    constexpr double B = OPEN_STRINGS[4];
    startAt(0);
    // The low E's third harmonic.
    sendReadings(B, 9);
    sendReadings(LOW_E, READINGS_TO_TUNE);
    events.leftPlayerCanvesEndSuccess.dispatch({});
    // This would be the tenth B, but the nine before it belonged to the previous string. Nine more
    // complete a new streak.
    sendReadings(B);
    EXPECT_TRUE(errors.empty());
    sendReadings(B, 9);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(TunerTest, APromptThatIsDueOutlivesTheTunerButOneThatSpeaksDoesNot) {
    TestSpeaker& speaker = app.runtime.speaker();
    GameContext::setVolume(0.3);
    startAt(1);
    // Destroying the Tuner does not cancel the prompt, which starts 850 after the string was
    // called for and takes the volume set above.
    tuner.reset();
    app.stage.advance(849);
    EXPECT_EQ(speaker.playingCount(), 0);
    app.stage.advance(1);
    ASSERT_EQ(speaker.playingCount(), 1);
    EXPECT_EQ(speaker.channels().back()->volume, 0.3);

    startAt(1);
    app.stage.advance(850);
    ASSERT_TRUE(speaker.channels().back()->isPlaying());
    // Here the prompt is already speaking, and stop() has to silence it.
    tuner->stop();
    EXPECT_FALSE(speaker.channels().back()->isPlaying());
}

} // namespace
} // namespace fretzel::test
