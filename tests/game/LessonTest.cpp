// Whole lessons, from the sound at the microphone to the score.

#include "audio/MP3Player.h"
#include "context/AppContext.h"
#include "game/GameContext.h"
#include "support/GuitarTake.h"
#include "support/HeadlessLesson.h"
#include "support/PlayIntoMicrophone.h"
#include "utils/FretzelEvents.h"

#include <gmock/gmock.h>

#include <ranges>

namespace fretzel::test {
namespace {

using namespace testing;

constexpr int RATE = 44100;

class LessonTest : public Test, protected Owner {
protected:
    // Replaces the lesson before it, so loops may call this again, but references to the old
    // lesson's elements end here.
    void start(const std::string& notation, bool practice = false) {
        lesson.emplace(runtime, nlohmann::json{{"grp", notation}, {"practice", practice}}, 100'000);
    }

    /// Plays every element on time, and returns how many were hit.
    long perform(Pluck pluck = {}) {
        // The extra second leaves the last element time to ring and be heard.
        GuitarTake take(RATE, lesson->elements().back()->getTimestamp() + 1000);
        for (const auto& element : lesson->elements())
            take.chord(element->getTimestamp(), element->getPosition(), pluck);
        playIntoMicrophone(runtime, take.samples());
        return hits();
    }

    // The pluck starts at once and rings for the whole take, so `ms` sets both lengths.
    void pluckOpenG(double ms) {
        playIntoMicrophone(runtime, GuitarTake(RATE, ms).note(0, 3, 0, {ms}).samples());
    }
    long hits() const { return std::ranges::count_if(lesson->elements(), &GRPElement::isMatched); }
    static MP3Player& player() { return *AppContext::audioPlayer(); }

    // Declared before the lesson, which is built on it and so is destroyed first.
    TestRuntime runtime;
    std::optional<HeadlessLesson> lesson;
};

TEST_F(LessonTest, EveryFretOfEveryStringIsHitPromptly) {
    std::string notation;
    int time = 0;
    // Sixteen frets on six strings give 96 notes, 600 ms apart, from 600 to 57,600 ms.
    for (int fret = 0; fret <= 15; ++fret)
        for (int string = 1; string <= 6; ++string)
            notation += std::to_string(time += 600) + ' ' + std::to_string(string) + '{' +
                        std::to_string(fret) + "}:";
    start(notation);
    perform();
    for (const auto& element : lesson->elements())
        EXPECT_THAT(element->hitTime() - element->getTimestamp(), AllOf(Gt(0), Lt(200)))
            << PrintToString(element->getPosition());
    EXPECT_GE(lesson->scoring().totalScorePercentage(), 90);
}

TEST_F(LessonTest, ChordsAreHitAndASemitoneOffIsNot) {
    const std::string notation =
        "1000 5{3} 4{2} 3{0} 2{1} 1{0}:2000 4{0} 3{2} 2{3} 1{2}:3000 6{0} 5{2} 4{2} 3{0} 2{0} 1{0}:"
        "4000 5{0} 4{2}:5000 3{2}:6000 1{3}";
    // One semitone is 100 cents. The notation has six elements, from single notes to a six-string
    // chord; in tune all six count, a semitone off either way none may.
    for (const auto& [cents, expected] : {std::pair{0, 6}, {100, 0}, {-100, 0}}) {
        start(notation);
        EXPECT_EQ(perform({.cents = static_cast<double>(cents)}), expected) << cents;
    }
}

TEST_F(LessonTest, OnePluckDoesNotHitItsOwnRepetitions) {
    std::string notation;
    for (int i = 1; i <= 16; ++i)
        notation += std::to_string(i * 1000) + " 3{0}:";
    start(notation);
    // Silence gets through too, as the noise of a real room would.
    runtime.microphone()->setSilenceLevel(-1);
    // One pluck for sixteen equal notes: only the note at 1000 has a right to it.
    playIntoMicrophone(runtime, GuitarTake(RATE, 17'000).note(1000, 3, 0).samples());
    EXPECT_EQ(hits(), 1);
    // Shows that the lesson ran past the last note, so the single hit is not due to an early stop.
    EXPECT_TRUE(lesson->elements().back()->isMissed());
}

TEST_F(LessonTest, ASustainCountsOnlyWhileTheStringRings) {
    // Both rings are long enough for the hit; only the sustain tells them apart. The take ends at
    // 2000, so even the long ring is heard for just its first second.
    for (const auto& [ringMs, held] : {std::pair{1600.0, true}, {300.0, false}}) {
        start("1000 3{0} |,,,1600");
        EXPECT_EQ(perform({ringMs}), 1);
        EXPECT_EQ(lesson->elements()[0]->isSustainMatched(), held);
    }
}

TEST_F(LessonTest, ARepeatIsHeardOnlyWhenItIsStruckAgain) {
    for (const std::string element : {" 3{0}", " 6{3} 5{2} 4{0} 3{0} 2{0} 1{3}"}) {
        for (const int spacing : {250, 650}) {
            std::string notation;
            for (int i = 0; i < 4; ++i)
                notation += std::to_string(1000 + i * spacing) + element + ':';
            start(notation);
            // At a spacing of 250 the repeats end at 1750, while the single strum rings from 1000
            // to 2000 in a take of 2250 ms, so its ring covers each repeat.
            GuitarTake ringing(RATE, 1000 + 5 * spacing);
            // Refers into the current lesson, so it must not be used after the second start()
            // below.
            const auto& first = lesson->elements().front();
            playIntoMicrophone(runtime, ringing.chord(1000, first->getPosition(), {4.0 * spacing}).samples());
            EXPECT_EQ(hits(), 1) << element << " rung through " << spacing << " ms";

            // The ring is there before each pluck: the repeats are heard as promptly as single notes.
            start(notation);
            // Each ring stops 5 ms before the next pluck: 245 ms at a spacing of 250.
            EXPECT_EQ(perform({double(spacing) - 5}), 4);
            // The first element is left out because nothing rings before it.
            for (const auto& repeat : lesson->elements() | std::views::drop(1))
                EXPECT_THAT(repeat->hitTime() - repeat->getTimestamp(), AllOf(Ge(0), Lt(100)))
                    << element << " struck again after " << spacing << " ms";
        }
    }
}

TEST_F(LessonTest, ABassNoteUnderARingingChordIsHeardWhereverItFallsBetweenTwoFrames) {
    // The thumb plays the chord's own low G again, which stops its ring, and the rest of the chord rings on.
    // The pluck comes a sixteenth of the attack detector's hop later each time.
    for (int offset = 0; offset < 512; offset += 32) {
        start("1000 6{3} 5{2} 4{0} 3{0} 2{0} 1{3}:2200 6{3}");
        // Turns the offset from samples to milliseconds: 32 samples are about 0.73 ms, and the
        // last offset, 480, is about 10.9 ms.
        const double at = 2200 + offset * 1000.0 / RATE;
        GuitarTake take(RATE, 3200);
        // The low G starts at 1000 and stops 5 ms before its second pluck. The chord leaves out
        // that string (-1) so that it is not sounded twice, and rings to the end of the take.
        take.note(1000, 6, 3, {.ringMs = at - 1005})
            .chord(1000, {-1, 2, 0, 0, 0, 3}, {.ringMs = 2200})
            .note(at, 6, 3, {.ringMs = 1000});
        playIntoMicrophone(runtime, take.samples());
        EXPECT_EQ(hits(), 2) << offset;
        const auto& bass = *lesson->elements().back();
        // Measured from the notated 2200, so the lag includes the offset of the pluck.
        EXPECT_THAT(bass.hitTime() - bass.getTimestamp(), AllOf(Ge(0), Lt(100))) << offset;
    }
}

TEST_F(LessonTest, AChordIsNotHeardInItsOwnRingAcrossANotePlayedWrong) {
    // The bass note between two G chords is played on the wrong fret: its pluck is heard, but the chord
    // after it is hit only when it is strummed again.
    start("1000 6{3} 5{2} 4{0} 3{0} 2{0} 1{3}:1600 5{3}:2200 6{3} 5{2} 4{0} 3{0} 2{0} 1{3}");
    GuitarTake take(RATE, 3200);
    // The fifth string is laid down apart from the chord: fret 2 until 1600, then the open string
    // in place of fret 3 until 2200. The other strings ring from 1000 right up to the second
    // strum.
    take.chord(1000, {3, -1, 0, 0, 0, 3}, {.ringMs = 1200})
        .note(1000, 5, 2, {.ringMs = 600})
        .note(1600, 5, 0, {.ringMs = 600})
        .chord(2200, {3, 2, 0, 0, 0, 3}, {.ringMs = 1000});
    playIntoMicrophone(runtime, take.samples());
    const auto& elements = lesson->elements();
    EXPECT_TRUE(elements[0]->isMatched());
    EXPECT_FALSE(elements[1]->isMatched());
    // An assertion, because the hit time below means something only for a matched element.
    ASSERT_TRUE(elements[2]->isMatched());
    // A hit before 2200 would have come from the first chord's ring.
    EXPECT_THAT(elements[2]->hitTime() - elements[2]->getTimestamp(), AllOf(Ge(0), Lt(100)));
}

TEST_F(LessonTest, AShortSustainIsEarnedLikeALongOne) {
    for (const int sustain : {120, 200, 300, 500}) {
        start("1000 3{0} |,,," + std::to_string(sustain));
        // The ring outlasts even the longest sustain, which ends at 1500.
        perform({1500});
        EXPECT_TRUE(lesson->elements()[0]->isSustainMatched()) << sustain;
        // A total that stopped at 100 would fail here: the sustain has to add to the hit.
        EXPECT_GT(lesson->scoring().totalScorePercentage(), 100) << sustain;
    }
}

TEST_F(LessonTest, NothingIsHeardWhileTheTrackIsPaused) {
    start("1000 3{0}");
    // Brings the track to the note's own time, so the pause alone keeps the first pluck from
    // counting.
    runtime.clock().advance(1000);
    player().pause();
    pluckOpenG(500);
    EXPECT_EQ(hits(), 0);
    player().resume();
    pluckOpenG(200);
    EXPECT_EQ(hits(), 1);
}

// Starts each test inside a practice wait and records the countdown. The handler also checks on
// each tick that the track stands still until the counter reaches 0, so tests that let it tick
// need not repeat that.
class PracticeTest : public LessonTest {
protected:
    /// Runs up to the wait for the first of two notes.
    PracticeTest() {
        // Connected before the lesson starts so that no tick is lost.
        FretzelEvents::dispatcher().setPracticeTimer.connect(this, [this](const PracticeTimerEvent& event) {
            ticks.push_back(event.counter);
            EXPECT_EQ(event.endCounter, event.counter == 0);
            EXPECT_EQ(player().isPlaying(), event.endCounter);
        });
        start("1000 3{0}:3000 3{0}", true);
        // Just past the first note's time: the wait has begun, but its first tick is still to
        // come.
        runtime.clock().advance(1010);
    }

    std::vector<int> ticks;
};

TEST_F(PracticeTest, PlayingTheNoteEndsTheWaitOnceAWholeBufferIsHeard) {
    runtime.clock().advance(2000);
    // 180 ms are not enough and 10 more are, so the buffer fills between the two plucks.
    pluckOpenG(180);
    EXPECT_TRUE(GameContext::isPracticePaused());
    pluckOpenG(10);
    EXPECT_FALSE(GameContext::isPracticePaused());
    EXPECT_TRUE(player().isPlaying());
    // The track stood still during the wait, so the hit counts as on time despite the two seconds
    // that passed.
    EXPECT_NEAR(lesson->elements()[0]->hitTime(), 1000, 1);
    runtime.clock().advance(1500);
    // The two ticks came before the note was played; the later 1500 ms add none.
    EXPECT_THAT(ticks, ElementsAre(14, 13));
}

TEST_F(PracticeTest, AfterFifteenSecondsTheNoteIsMissedAndTheTrackGoesOn) {
    // With the 1010 ms of the fixture this makes 16,500 ms. The wait takes 15,000 of them, which
    // leaves the track at 1500.
    runtime.clock().advance(15'490);
    EXPECT_THAT(ticks, ElementsAre(14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0));
    EXPECT_TRUE(lesson->elements()[0]->isMissed());
    EXPECT_NEAR(player().getTimeInMs(), 1500, 1);
}

TEST_F(PracticeTest, AHaltedWaitNeitherCountsNorListens) {
    // One tick has come and about half a second of the next has run when the wait is halted.
    runtime.clock().advance(1500);
    GameContext::pausePracticeTimer();
    EXPECT_TRUE(GameContext::isPracticeOnHalt());
    pluckOpenG(3000);
    EXPECT_EQ(hits(), 0);

    GameContext::resumePracticeTimer();
    // The interrupted second starts afresh: were the half second kept, the next tick would come
    // within these 999 ms.
    runtime.clock().advance(999);
    EXPECT_THAT(ticks, ElementsAre(14));
    runtime.clock().advance(2);
    EXPECT_THAT(ticks, ElementsAre(14, 13));
}

TEST_F(PracticeTest, DismissedWaitsComeBackWithTheNextReset) {
    GameContext::killPracticeTimer();
    GameContext::dismissPracticeMode();
    // Asking for a wait while the mode is dismissed must leave the track playing.
    GameContext::startPracticeTimer(lesson->elements()[1]);
    EXPECT_FALSE(GameContext::getGameStatus().isPractice());
    EXPECT_TRUE(player().isPlaying());

    FretzelEvents::dispatcher().resetLesson.dispatch();
    // No tick is expected by the end of the test, so this wait has to be less than a second old
    // here.
    runtime.clock().advance(2100);
    EXPECT_TRUE(GameContext::isPracticePaused());

    // Passing false ends the wait but leaves the track stopped, unlike the call without an
    // argument above.
    GameContext::killPracticeTimer(false);
    GameContext::resumePracticeTimer();
    // Longer than a full countdown of fifteen seconds, so a timer that survived the kill would
    // show in the ticks.
    runtime.clock().advance(20'000);
    EXPECT_FALSE(player().isPlaying());
    EXPECT_THAT(ticks, IsEmpty());
}

} // namespace
} // namespace fretzel::test
