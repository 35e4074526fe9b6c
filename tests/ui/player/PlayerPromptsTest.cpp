/*
 * Checks when the player interrupts a lesson or a tuning with its two prompts, one for ten misses
 * in a row and one for ten seconds without sound, and how play goes on afterwards. The tests move
 * a simulated clock to just before and just after the expected moment, so their numbers hang on
 * the notes' times and on the half second after which a note counts as missed. Sound fed to the
 * microphone keeps the no-sound prompt out of the tests about misses that run past ten seconds.
 */
#include "dictionary/Dictionary.h"
#include "game/GameContext.h"
#include "support/PlayIntoMicrophone.h"
#include "support/TestPlayer.h"
#include "ui/comps/popups/TwoButtonsPopup.h"
#include "ui/player/TunerRuler.h"
#include "ui/theme/FretzelButtonTheme.h"

#include <gmock/gmock.h>

namespace fretzel::test {
namespace {

using namespace testing;
using Style = FretzelButtonTheme;

/// `count` open high e strings, the first at `firstMs`.
std::string notes(int count, int firstMs, int everyMs) {
    // Entries are joined by colons, so notes(2, 1000, 1000) gives "1000 1{0}:2000 1{0}". With
    // everyMs at 0 all notes fall on the same moment.
    std::string notation;
    for (int index = 0; index < count; ++index)
        notation += (index ? ":" : "") + std::to_string(firstMs + index * everyMs) + " 1{0}";
    return notation;
}

class PlayerPromptsTest : public Test, public TestPlayer {
protected:
    // A minute of track outlasts the waits in these tests, so that a missing prompt can't be due
    // to the lesson's end.
    PlayerPromptsTest() { backend.trackLength = 60'000; }

    /// A lesson with a note on every second, each missed half a second later. The microphone has been heard.
    void startLongLesson() {
        lesson(0)["grp"] = notes(40, 1000, 1000);
        startLesson();
        makeANoise();
    }
    void makeANoise() {
        runtime.microphone()->feed(GuitarTake(runtime.microphone()->rate(), 100).note(0, 6, 1).samples());
    }

    [[nodiscard]] bool tellsOfMisses() { return showsKey(Dictionary::LBL_PLAYER_SCREEN_10_MISSES_TXT); }
    [[nodiscard]] bool tellsOfNoSound() {
        return showsKey(Dictionary::LBL_PLAYER_SCREEN_10_SECONDS_NO_SOUND_TXT);
    }
    // Also checks that the button agrees with the speaker. Don't call it during a practice wait:
    // the track is silent then while the button stays selected, and the check would fail.
    [[nodiscard]] bool isPlaying() {
        const bool sounds = runtime.speaker().playingCount() > 0;
        EXPECT_EQ(button(Style::PLAYER_PLAY_PAUSE_BUTTON)->isSelected(), sounds);
        return sounds;
    }
};

TEST_F(PlayerPromptsTest, AHitStartsTheCountOfMissesAnew) {
    startLongLesson();
    // At 9.6 s notes 1 to 9 are missed. The hit on note 10 clears them, and by 19.6 s notes 11 to
    // 19 make nine again. Note 20, missed at 20.5 s, is the tenth.
    stage.advance(9600);
    playAlong(10'600);
    keepSilent(9000);
    EXPECT_FALSE(tellsOfMisses());
    stage.advance(1000);
    EXPECT_TRUE(tellsOfMisses());
}

TEST_F(PlayerPromptsTest, EveryWayOutOfTheTenMissesPlaysOnAndOneEndsThePrompt) {
    startLongLesson();
    stage.advance(600);
    // The way that turns the prompt off has to come last, since no prompt follows it.
    const std::function<void()> waysOut[] = {
        [this] { tapKey(Dictionary::BTN_PLAYER_SCREEN_10_MISSES_OK_TXT); }, [this] { closePopup(); },
        [this] { stage.pressBack(); }, [this] { tapKey(Dictionary::BTN_PLAYER_SCREEN_DONT_SHOW_AGAIN_TXT); }};
    for (const auto& leave : waysOut) {
        // The first pass goes from 0.6 s to 9.8 s, with nine misses. The tenth comes at 10.5 s and
        // halts the lesson there, so the rest of the 5 s passes behind the prompt. The next pass
        // starts from about 10.5 s, and the four passes use up all 40 notes.
        stage.advance(9200);
        EXPECT_FALSE(tellsOfMisses());
        stage.advance(5000);
        ASSERT_TRUE(tellsOfMisses());
        EXPECT_FALSE(isPlaying());
        leave();
        EXPECT_FALSE(tellsOfMisses());
        EXPECT_TRUE(isPlaying());
    }
    tapButton(Style::PLAYER_REWIND_BUTTON);
    stage.advance(15'000);
    EXPECT_FALSE(tellsOfMisses());
}

TEST_F(PlayerPromptsTest, ABurstOfMissesRaisesOnePrompt) {
    // All 25 notes are missed at 2.5 s, which takes the count past ten and past twenty at once.
    lesson(0)["grp"] = notes(25, 2000, 0);
    startLesson();
    stage.advance(3000);
    EXPECT_THAT(stage.findAll<TwoButtonsPopup>(), SizeIs(1));
}

TEST_F(PlayerPromptsTest, AWaitThatBeginsWithTheTenthMissStandsStillBehindThePrompt) {
    // The last two notes are due together: the frame that misses the one begins to wait for the other.
    lesson(0)["grp"] = notes(10, 1000, 1000) + ":10000 2{0}";
    lesson(0)["practice"] = true;
    startLesson();
    makeANoise();
    // Each practice wait runs out by itself, so the moment of the tenth miss isn't a fixed time.
    // The limit of 200 keeps the loop from running on if the prompt fails to come.
    for (int second = 0; second < 200 && !tellsOfMisses(); ++second)
        stage.advance(1000);
    ASSERT_TRUE(GameContext::isPracticePaused());
    // Longer than the wait, which would have run out by now if it counted on behind the prompt.
    stage.advance(20'000);
    EXPECT_FALSE(isPlaying());

    stage.pressBack();
    stage.advance(15'100);
    EXPECT_TRUE(isPlaying());
}

TEST_F(PlayerPromptsTest, TheNoSoundPromptComesOnceBetweenVisitsToTheList) {
    startLesson();
    stage.advance(9900);
    EXPECT_FALSE(tellsOfNoSound());
    stage.advance(200);
    ASSERT_TRUE(tellsOfNoSound());
    EXPECT_FALSE(isPlaying());
    // The report goes out when the prompt is closed, not when it appears.
    EXPECT_THAT(reports("no input popup shown"), IsEmpty());

    stage.pressBack();
    EXPECT_TRUE(isPlaying());
    EXPECT_THAT(reports("no input popup shown"), ElementsAre(Json{{"tuner", false},
                                                                  {"lesson name", "One String at a Time"},
                                                                  {"course name", "Open Strings"},
                                                                  {"platform", "AND"}}));
    // Rewinding doesn't bring the prompt back, but going to the list and resuming the same lesson
    // does.
    tapButton(Style::PLAYER_REWIND_BUTTON);
    stage.advance(11'000);
    EXPECT_FALSE(tellsOfNoSound());

    stage.pressBack();
    tapKey(Dictionary::LBL_TRACK_ITEM_RENDERER_PLAYING_TXT);
    tapButton(Style::PLAYER_REWIND_BUTTON);
    stage.advance(11'000);
    EXPECT_TRUE(tellsOfNoSound());
}

TEST_F(PlayerPromptsTest, TheNoSoundPromptOfATuningReturnsToIt) {
    openLesson(0);
    stage.advance(10'100);
    tapKey(Dictionary::BTN_PLAYER_SCREEN_10_SECONDS_NOT_PLAYED_OK_TXT);
    EXPECT_NE(stage.find<TunerRuler>(), nullptr);
    // The clock still stands at -1, so closing the prompt hasn't started the lesson.
    EXPECT_EQ(lessonClock(), -1);
    EXPECT_THAT(reports("no input popup shown"),
                ElementsAre(Json{{"tuner", true}, {"course name", "Open Strings"}, {"platform", "AND"}}));
}

TEST_F(PlayerPromptsTest, TheNoSoundPromptComesNeitherInAPauseNorAfterAnySound) {
    startLesson();
    tapButton(Style::PLAYER_PLAY_PAUSE_BUTTON);
    stage.advance(20'000);
    EXPECT_FALSE(tellsOfNoSound());
    tapButton(Style::PLAYER_PLAY_PAUSE_BUTTON);
    makeANoise();
    stage.advance(20'000);
    EXPECT_FALSE(tellsOfNoSound());
}

TEST_F(PlayerPromptsTest, APluckThatTheTuningAnswersJustBeforeTheWaitEndsKeepsThePromptAway) {
    openLesson(0);
    // After 8.5 s of silence 1.5 s of the wait are left. The 20 s further down are twice the full
    // wait, so a timer merely restarted by the pluck would show itself.
    stage.advance(8500);
    GuitarTake take(runtime.microphone()->rate(), 1400);
    playIntoMicrophone(runtime, take.tone(0, 80, {.ringMs = 1400}).samples());
    stage.advance(1000);
    EXPECT_TRUE(showsKey(Dictionary::TUNER_TIGHTEN_IT));
    stage.advance(20'000);
    EXPECT_FALSE(tellsOfNoSound());
}

TEST_F(PlayerPromptsTest, WithoutAMicrophoneTheLessonPlaysThroughUnprompted) {
    runtime.hasMicrophone = false;
    lesson(0)["grp"] = notes(40, 1000, 1000);
    openLesson(0);
    stage.tap(*stage.find<OneButtonPopup>()->descendants<Button>().at(0));
    skipTuning();
    closePopup();
    // All 40 notes are missed in silence, enough for both prompts. Reaching the end screen just
    // after the 60 s track shows that nothing halted it.
    stage.advance(61'000);
    EXPECT_EQ(screenId(), ScreenId::PLAY_END_SCREEN);
}

} // namespace
} // namespace fretzel::test
