#include "game/TargetZone.h"

#include "context/AppContext.h"
#include "core/AttackDetector.h"
#include "core/FrameAnalyser.h"
#include "core/PCP.h"
#include "game/GameContext.h"
#include "model/GRPModel.h"
#include "support/GuitarTake.h"
#include "support/TestRuntime.h"
#include "utils/FretzelEvents.h"

#include <gmock/gmock.h>

namespace fretzel::test {
namespace {

using namespace testing;

class TargetZoneTest : public Test, protected Owner {
protected:
    TargetZoneTest() {
        TargetZone::init(1000, 4500);
        auto& events = FretzelEvents::dispatcher();
        for (const auto& [signal, name] :
             {std::pair{&events.hit, "hit "}, {&events.sustainHit, "sustain "}, {&events.miss, "miss "}})
            signal->connect(this, [this, name = name](const ElementEvent& event) {
                log.push_back(name + std::to_string(event.grpElement.getElementIndex()));
            });
    }

    /// Builds a lesson and enters all of it into the zone, last element first.
    static const GRPModel::Elements& enter(std::string_view text) {
        AppContext::grpModel().initGRPModel(text);
        const auto& elements = AppContext::grpModel().getGRPData();
        std::for_each(elements.rbegin(), elements.rend(), [](const auto& element) { enterOne(*element); });
        return elements;
    }

    static void enterOne(GRPElement& element) {
        element.setIsBubbleInTZ(true);
        TargetZone::add(element);
    }

    /// Forgets the zone's elements, the events and all that the detector heard, for the next case.
    void startOver() {
        TargetZone::clear();
        log.clear();
        attacks = AttackDetector(44100);
        hearFrom = 0;
        TargetZone::hearUpTo(0);
    }

    static void hear(const StringPosition& frets, int clock,
                     std::vector<int> ids = TargetZone::getTargetElemIds(),
                     const AttackDetector* attacks = nullptr) {
        FrameAnalyser analyser(44100, FrameAnalyser::GAME);
        analyser.append(GuitarTake(44100, 200).chord(0, frets).samples());
        TargetZone::tryToMatch(analyser.processFrameInner(), ids, clock, attacks);
    }

    /// Lets the detector hear 300 ms of a pluck of `frets`: its start, or else a stretch of its ring.
    void strike(const StringPosition& frets, bool anew) {
        const GuitarTake pluck = GuitarTake(44100, 600).chord(0, frets, {.ringMs = 600});
        const auto half = pluck.samples().size() / 2;
        feed(anew ? pluck.samples().first(half) : pluck.samples().subspan(half));
    }

    /// Lets the detector hear the start of `pluck`, up to just before it tells its attack, and returns the
    /// rest.
    std::span<const float> startOf(const GuitarTake& pluck) {
        AttackDetector probe = attacks;
        std::size_t told = 0;
        for (const auto before = probe.lastAttack(); probe.lastAttack() == before; told += 64) {
            EXPECT_LT(told, pluck.samples().size()) << "no attack";
            if (told >= pluck.samples().size())
                return {};
            probe.append(pluck.samples().subspan(told, 64));
        }
        feed(pluck.samples().first(told - 64));
        return pluck.samples().subspan(told - 64);
    }

    void feed(std::span<const float> samples) {
        attacks.append(samples);
        TargetZone::hearUpTo(attacks.position());
    }

    /// Lets the detector hear `take` on from where it last stopped, up to `ms`.
    void hearUntil(const GuitarTake& take, double ms) {
        const auto end = static_cast<std::size_t>(ms * 44.1);
        feed(take.samples().subspan(hearFrom, end - hearFrom));
        hearFrom = end;
    }

    static constexpr StringPosition OPEN_G{-1, -1, -1, 0, -1, -1};
    static constexpr StringPosition OPEN_B{-1, -1, -1, -1, 0, -1};
    TestRuntime runtime;
    AttackDetector attacks{44100};
    std::size_t hearFrom = 0;
    std::vector<std::string> log;
};

TEST_F(TargetZoneTest, AFrameMatchesOnlyTheFirstElementThatItShows) {
    enter("1000 2{0}:1000 3{0}:1100 3{0}");
    hear(OPEN_G, 1000, {-1, 3});
    hear(OPEN_G, 1000);
    EXPECT_THAT(log, ElementsAre("hit 1"));
    hear(OPEN_G, 1000);
    hear(OPEN_G, 1000);
    EXPECT_THAT(log, ElementsAre("hit 1", "hit 2"));
}

TEST_F(TargetZoneTest, AChordNeedsItsOwnNamesBesidesItsFrequencies) {
    // Both E strings agree with the frame, which is enough frequencies for a chord of two names.
    enter("1000 2{5} 1{0} 3{2}");
    hear({-1, -1, -1, 5, -1, 0}, 1000);
    EXPECT_THAT(log, IsEmpty());
    hear({-1, -1, -1, 2, -1, 0}, 1000);
    EXPECT_THAT(log, ElementsAre("hit 0"));
}

TEST_F(TargetZoneTest, AccuracyFallsToZeroAtEitherEdgeOfTheWindow) {
    for (const auto& [clock, accuracy] :
         {std::pair{1000, 100}, {1225, 50}, {925, 50}, {1450, 0}, {850, 0}, {1600, 0}}) {
        const auto element = enter("1000 3{0}").at(0);
        hear(OPEN_G, clock);
        EXPECT_EQ(element->hitTime(), clock);
        EXPECT_DOUBLE_EQ(element->accuracy(), accuracy) << clock;
    }
}

TEST_F(TargetZoneTest, LeavingUnmatchedIsAMissAndTheLastToLeaveEmptiesTheZone) {
    const auto& elements = enter("1000 3{0}:1000 2{0}");
    hear(OPEN_G, 1000);
    TargetZone::remove(*elements[0]);
    EXPECT_FALSE(TargetZone::isEmpty());
    TargetZone::remove(*elements[1]);
    EXPECT_TRUE(TargetZone::isEmpty());
    EXPECT_TRUE(elements[1]->isMissed());
    EXPECT_FALSE(elements[1]->getIsInTargetZone());
    EXPECT_THAT(log, ElementsAre("hit 0", "miss 1"));
}

TEST_F(TargetZoneTest, TheHitAndTheSustainAreEachReportedOnceAndBeforeTheHandlers) {
    const auto element = enter("1000 3{0} |,,,200").at(0);
    element->setHitMissHandler(this,
                               [&](bool matched, const PCP&) { log.push_back(matched ? "told" : "?"); });
    element->setIsSustainInTZ(true);
    hear(OPEN_G, 1000);
    hear(OPEN_G, 1010);
    EXPECT_THAT(log, ElementsAre("hit 0", "told"));

    element->setIsBubbleInTZ(false);
    hear(OPEN_G, 1100);
    hear(OPEN_G, 1110);
    EXPECT_THAT(log, ElementsAre("hit 0", "told", "sustain 0", "told"));
    EXPECT_EQ(element->hitTime(), 1000);
}

TEST_F(TargetZoneTest, ASustainCountsWithoutItsHitButNotDuringAWait) {
    const auto element = enter("1000 3{0} |,,,2000").at(0);
    element->setIsBubbleInTZ(false);
    element->setIsSustainInTZ(true);
    GameContext::startPracticeTimer(element);
    hear(OPEN_G, 2000);
    EXPECT_THAT(log, IsEmpty());

    GameContext::killPracticeTimer();
    hear(OPEN_G, 2000);
    TargetZone::remove(*element);
    EXPECT_THAT(log, ElementsAre("sustain 0", "miss 0"));
}

TEST_F(TargetZoneTest, ARepeatTakesAnAttackAfterTheMatchBeforeIt) {
    // The G chord holds the G of the notes after it.
    enter("1000 6{3} 5{2} 4{0} 3{0} 2{0} 1{3}:1250 3{0}:1500 3{0}");
    constexpr StringPosition G_CHORD{3, 2, 0, 0, 0, 3};
    strike(G_CHORD, true);
    hear(G_CHORD, 1000, TargetZone::getTargetElemIds(), &attacks);
    strike(G_CHORD, false);
    hear(OPEN_G, 1250, TargetZone::getTargetElemIds(), &attacks);
    EXPECT_THAT(log, ElementsAre("hit 0"));
    strike(OPEN_G, true);
    hear(OPEN_G, 1250, TargetZone::getTargetElemIds(), &attacks);
    hear(OPEN_G, 1500, TargetZone::getTargetElemIds(), &attacks);
    EXPECT_THAT(log, ElementsAre("hit 0", "hit 1"));
}

TEST_F(TargetZoneTest, ANoteNeedsAnAttackOnlyWhereTheRingBeforeItCanPassForIt) {
    const struct {
        const char* notation;
        StringPosition before;
        StringPosition after;
        bool needsAttack;
    } cases[] = {
        // Two octaves apart: the ring of G4 never shows as G2.
        {"1000 1{3}:1250 6{3}", {-1, -1, -1, -1, -1, 3}, {3, -1, -1, -1, -1, -1}, false},
        {"1000 1{7}:1250 5{2}", {-1, -1, -1, -1, -1, 7}, {-1, 2, -1, -1, -1, -1}, false},
        // The same pitch on another string.
        {"1000 6{5}:1250 5{0}", {5, -1, -1, -1, -1, -1}, {-1, 0, -1, -1, -1, -1}, true},
        // An octave apart, which the matcher has taken for each other.
        {"1000 3{2}:1250 5{0}", {-1, -1, -1, 2, -1, -1}, {-1, 0, -1, -1, -1, -1}, true},
        // The ring of E4 shows in the bin that is taken for the low E.
        {"1000 1{0}:1250 6{0}", {-1, -1, -1, -1, -1, 0}, {0, -1, -1, -1, -1, -1}, true},
    };
    for (const auto& [notation, before, after, needsAttack] : cases) {
        TargetZone::clear();
        log.clear();
        enter(notation);
        strike(before, true);
        hear(before, 1000, TargetZone::getTargetElemIds(), &attacks);
        // Nothing is struck after the match: only the sound of the second element is heard.
        hear(after, 1250, TargetZone::getTargetElemIds(), &attacks);
        const std::vector<std::string> expected =
            needsAttack ? std::vector<std::string>{"hit 0"} : std::vector<std::string>{"hit 0", "hit 1"};
        EXPECT_EQ(log, expected) << notation;
    }
}

TEST_F(TargetZoneTest, ARepeatIsNotCreditedWithAPluckHeardTooLateOrWithAnotherElementsPluck) {
    AppContext::grpModel().initGRPModel("1000 3{0}:1250 3{0}:1500 3{0}:1650 2{0}");
    const auto& elements = AppContext::grpModel().getGRPData();
    const auto enterElement = [&](std::size_t index) { enterOne(*elements[index]); };
    strike(OPEN_G, true);
    enterElement(0);
    enterElement(1);
    // The first element leaves unmatched while its sound rings on.
    TargetZone::remove(*elements[0]);
    strike(OPEN_G, false);
    hear(OPEN_G, 1300, TargetZone::getTargetElemIds(), &attacks);
    EXPECT_THAT(log, ElementsAre("miss 0"));
    strike(OPEN_G, true);
    hear(OPEN_G, 1300, TargetZone::getTargetElemIds(), &attacks);
    EXPECT_THAT(log, ElementsAre("miss 0", "hit 1"));

    // Once the B is due, a pluck is the B's, though the G rings on louder.
    strike(OPEN_G, false);
    enterElement(2);
    enterElement(3);
    strike({-1, -1, -1, -1, 0, -1}, true);
    hear(OPEN_G, 1950, TargetZone::getTargetElemIds(), &attacks);
    hear({-1, -1, -1, -1, 0, -1}, 1950, TargetZone::getTargetElemIds(), &attacks);
    EXPECT_THAT(log, ElementsAre("miss 0", "hit 1", "hit 3"));
    // Once the B is hit with it, that pluck is still not the G's.
    hear(OPEN_G, 1960, TargetZone::getTargetElemIds(), &attacks);
    EXPECT_THAT(log, ElementsAre("miss 0", "hit 1", "hit 3"));
}

TEST_F(TargetZoneTest, ARepeatPluckedJustBeforeANoteOfOtherPitchesIsHitOnceThatNoteIsHit) {
    // The repeat shows only while its pluck may still be the B's, which comes 300 ms later.
    const auto& elements = enter("1000 3{0}:1600 3{0}:1900 2{0}");
    GuitarTake take(44100, 1300);
    take.chord(0, OPEN_G, {.ringMs = 595}).chord(600, OPEN_G, {.ringMs = 700}).chord(900, OPEN_B);
    hearUntil(take, 300);
    hear(OPEN_G, 1300, TargetZone::getTargetElemIds(), &attacks);
    TargetZone::remove(*elements[0]);
    hearUntil(take, 650);
    hear(OPEN_G, 1650, TargetZone::getTargetElemIds(), &attacks);
    EXPECT_THAT(log, ElementsAre("hit 0"));
    hearUntil(take, 1000);
    hear(OPEN_B, 2000, TargetZone::getTargetElemIds(), &attacks);
    TargetZone::remove(*elements[2]);
    hear(OPEN_G, 2010, TargetZone::getTargetElemIds(), &attacks);
    EXPECT_THAT(log, ElementsAre("hit 0", "hit 2", "hit 1"));
}

TEST_F(TargetZoneTest, APluckOnceTheNextNoteIsDueIsTheRepeatsUnlessThatNoteShowsSoonAfter) {
    // The repeat 30 ms late and the B 150 ms after its time; or the repeat left out and the B 80 ms early.
    // A frame that shows the B an octave below, which does not match it.
    constexpr StringPosition G_AND_B{-1, 2, -1, 0, -1, -1};
    for (const bool isRepeatPlayed : {true, false}) {
        SCOPED_TRACE(isRepeatPlayed ? "played" : "left out");
        startOver();
        const auto& elements = enter("1000 3{0}:1600 3{0}:1750 2{0}");
        GuitarTake take(44100, 1000);
        if (isRepeatPlayed)
            take.chord(0, OPEN_G, {.ringMs = 625}).chord(630, OPEN_G, {.ringMs = 370});
        else
            take.chord(0, OPEN_G, {.ringMs = 1000}).chord(670, OPEN_B, {.ringMs = 330});
        hearUntil(take, 300);
        hear(OPEN_G, 1300, TargetZone::getTargetElemIds(), &attacks);
        TargetZone::remove(*elements[0]);
        hearUntil(take, 700);
        hear(isRepeatPlayed ? OPEN_G : G_AND_B, 1700, TargetZone::getTargetElemIds(), &attacks);
        EXPECT_THAT(log, ElementsAre("hit 0"));
        hearUntil(take, 850);
        hear(OPEN_G, 1850, TargetZone::getTargetElemIds(), &attacks);
        if (isRepeatPlayed) {
            EXPECT_THAT(log, ElementsAre("hit 0", "hit 1"));
            EXPECT_EQ(elements[1]->hitTime(), 1700);
        } else {
            EXPECT_THAT(log, ElementsAre("hit 0"));
        }
    }
}

TEST_F(TargetZoneTest, APluckThatARepeatAndTheNoteAfterItShareIsTheRepeatsWhenNearerItsTime) {
    // The repeat comes 60 ms late and the B on time, 90 ms after it: the detector tells one attack for both.
    const auto& elements = enter("1000 3{0}:1600 3{0}:1750 2{0}");
    GuitarTake take(44100, 1000);
    take.chord(0, OPEN_G, {.ringMs = 650}).chord(660, OPEN_G, {.ringMs = 340}).chord(750, OPEN_B);
    hearUntil(take, 300);
    hear(OPEN_G, 1300, TargetZone::getTargetElemIds(), &attacks);
    TargetZone::remove(*elements[0]);
    hearUntil(take, 720);
    hear(OPEN_G, 1720, TargetZone::getTargetElemIds(), &attacks);
    hearUntil(take, 850);
    hear(OPEN_B, 1850, TargetZone::getTargetElemIds(), &attacks);
    TargetZone::remove(*elements[2]);
    hear(OPEN_G, 1860, TargetZone::getTargetElemIds(), &attacks);
    EXPECT_THAT(log, ElementsAre("hit 0", "hit 2", "hit 1"));
}

TEST_F(TargetZoneTest, ANotePluckedSoftlyUnderTheRingOfTheNoteBeforeIsHeardBeneathIt) {
    // The G rings on louder than the B plucked softly after it, which shows only second. A C played in place
    // of the B is not taken for it.
    constexpr StringPosition C_ON_B_STRING{-1, -1, -1, -1, 1, -1};
    for (const bool isRightNote : {true, false}) {
        SCOPED_TRACE(isRightNote ? "B" : "C");
        startOver();
        enter("1000 3{0}:1400 2{0}");
        GuitarTake take(44100, 800);
        take.chord(0, OPEN_G, {.ringMs = 800})
            .chord(400, isRightNote ? OPEN_B : C_ON_B_STRING, {.strength = 0.4});
        hearUntil(take, 300);
        hear(OPEN_G, 1300, TargetZone::getTargetElemIds(), &attacks);
        hearUntil(take, 520);
        FrameAnalyser analyser(44100, FrameAnalyser::GAME);
        analyser.append(take.samples().first(hearFrom));
        const PCP heard = analyser.processFrameInner();
        ASSERT_EQ(heard.strongest(1).front(), "G");
        TargetZone::tryToMatch(heard, TargetZone::getTargetElemIds(), 1520, &attacks);
        if (isRightNote)
            EXPECT_THAT(log, ElementsAre("hit 0", "hit 1"));
        else
            EXPECT_THAT(log, ElementsAre("hit 0"));
    }
}

TEST_F(TargetZoneTest, ANoteThatTheRingOfTheNoteTwoBeforeCanPassForWaitsForItsOwnPluck) {
    // The A3 rings on through the F♯3 after it, and shows as the A2 that follows them.
    constexpr StringPosition A3{-1, -1, -1, 2, -1, -1};
    constexpr StringPosition F_SHARP_3{-1, -1, 4, -1, -1, -1};
    constexpr StringPosition A2{-1, 0, -1, -1, -1, -1};
    AppContext::grpModel().initGRPModel("1000 3{2}:1400 4{4}:1800 5{0}");
    const auto& elements = AppContext::grpModel().getGRPData();
    const auto enterElement = [&](std::size_t index) { enterOne(*elements[index]); };
    enterElement(0);
    enterElement(1);
    strike(A3, true);
    hear(A3, 1300, TargetZone::getTargetElemIds(), &attacks);
    strike(F_SHARP_3, true);
    hear(F_SHARP_3, 1700, TargetZone::getTargetElemIds(), &attacks);
    enterElement(2);
    hear(A2, 1710, TargetZone::getTargetElemIds(), &attacks);
    EXPECT_THAT(log, ElementsAre("hit 0", "hit 1"));
    strike(A2, true);
    hear(A2, 2100, TargetZone::getTargetElemIds(), &attacks);
    EXPECT_THAT(log, ElementsAre("hit 0", "hit 1", "hit 2"));
}

TEST_F(TargetZoneTest, ARepeatWhoseRingShowedJustBeforeItsPluckIsMatchedWhenThePluckIsTold) {
    // The thumb strikes the low G of the chord again, and the chord's ring then covers it.
    constexpr StringPosition LOW_G{3, -1, -1, -1, -1, -1};
    constexpr StringPosition G_CHORD{3, 2, 0, 0, 0, 3};
    for (const bool isPluckedAtOnce : {true, false}) {
        TargetZone::clear();
        log.clear();
        const auto& elements = enter("1000 6{3} 5{2} 4{0} 3{0} 2{0} 1{3}:1250 6{3}");
        strike(G_CHORD, true);
        hear(G_CHORD, 1000, TargetZone::getTargetElemIds(), &attacks);
        hear(LOW_G, 1240, TargetZone::getTargetElemIds(), &attacks);
        EXPECT_THAT(log, ElementsAre("hit 0"));
        if (!isPluckedAtOnce)
            strike(LOW_G, false);
        strike(LOW_G, true);
        hear(OPEN_B, 1260, TargetZone::getTargetElemIds(), &attacks);
        if (isPluckedAtOnce) {
            EXPECT_THAT(log, ElementsAre("hit 0", "hit 1"));
            EXPECT_EQ(elements[1]->hitTime(), 1260);
        } else {
            // A ring that showed long before the pluck is not that pluck's note.
            EXPECT_THAT(log, ElementsAre("hit 0"));
        }
    }
}

TEST_F(TargetZoneTest, AnAttackToldOnlyAfterTheMatchBeforeItIsTheRepeatsOwnButNotAnotherElementsPluck) {
    const GuitarTake pluck = GuitarTake(44100, 300).chord(0, OPEN_G, {.ringMs = 300});
    {
        enter("1000 3{0}:1250 3{0}");
        strike(OPEN_G, true);
        strike(OPEN_G, false);
        // The first G is heard only in the sound of the second one's pluck, before its attack is told.
        const auto rest = startOf(pluck);
        hear(OPEN_G, 1240, TargetZone::getTargetElemIds(), &attacks);
        EXPECT_THAT(log, ElementsAre("hit 0"));
        feed(rest);
        hear(OPEN_G, 1260, TargetZone::getTargetElemIds(), &attacks);
        EXPECT_THAT(log, ElementsAre("hit 0", "hit 1"));
    }
    TargetZone::clear();
    log.clear();
    {
        // The first G is heard in its own pluck before its attack is told: that attack is not the next G's.
        enter("1000 2{0}:1100 3{0}:1250 3{0}");
        strike(OPEN_B, true);
        hear(OPEN_B, 1000, TargetZone::getTargetElemIds(), &attacks);
        const auto rest = startOf(pluck);
        hear(OPEN_G, 1100, TargetZone::getTargetElemIds(), &attacks);
        feed(rest);
        hear(OPEN_G, 1250, TargetZone::getTargetElemIds(), &attacks);
        EXPECT_THAT(log, ElementsAre("hit 0", "hit 1"));
    }
}

TEST_F(TargetZoneTest, AFrameKeptForARepeatsHitDoesNotEarnItsSustain) {
    const auto& elements = enter("1000 3{0}:1250 3{0} |,,,500");
    strike(OPEN_G, true);
    hear(OPEN_G, 1000, TargetZone::getTargetElemIds(), &attacks);
    strike(OPEN_G, false);
    hear(OPEN_G, 1250, TargetZone::getTargetElemIds(), &attacks);
    elements[1]->setIsSustainInTZ(true);
    elements[1]->setIsBubbleInTZ(false);
    strike(OPEN_B, true);
    hear(OPEN_B, 1450, TargetZone::getTargetElemIds(), &attacks);
    EXPECT_THAT(log, ElementsAre("hit 0"));
}

TEST_F(TargetZoneTest, ARepeatHeardOnlyInTheNextOnesPluckLeavesThatPluckToIt) {
    const GuitarTake pluck = GuitarTake(44100, 300).chord(0, OPEN_G, {.ringMs = 300});
    for (const bool isSecondPlucked : {true, false}) {
        TargetZone::clear();
        log.clear();
        enter("1000 3{0}:1250 3{0}:1500 3{0}");
        strike(OPEN_G, true);
        hear(OPEN_G, 1000, TargetZone::getTargetElemIds(), &attacks);
        strike(OPEN_G, false);
        // The second G is not heard in its own pluck, only in the sound of the third one's.
        if (isSecondPlucked)
            strike(OPEN_G, true);
        feed(startOf(pluck).first(AttackDetector::HOP));
        hear(OPEN_G, 1490, TargetZone::getTargetElemIds(), &attacks);
        hear(OPEN_G, 1510, TargetZone::getTargetElemIds(), &attacks);
        if (isSecondPlucked)
            EXPECT_THAT(log, ElementsAre("hit 0", "hit 1", "hit 2"));
        else
            EXPECT_THAT(log, ElementsAre("hit 0", "hit 1")) << "one pluck credited to two repeats";
    }
}

TEST_F(TargetZoneTest, ARepeatHeardLateKeepsAPluckThatCameNearItsOwnTime) {
    // The second G is plucked again just after its time, and heard only a little later: the pluck is still
    // its own, since the third G's is yet to come.
    const GuitarTake pluck = GuitarTake(44100, 300).chord(0, OPEN_G, {.ringMs = 300});
    enter("1000 3{0}:1250 3{0}:1500 3{0}");
    strike(OPEN_G, true);
    hear(OPEN_G, 1000, TargetZone::getTargetElemIds(), &attacks);
    strike(OPEN_G, false);
    strike(OPEN_G, true);
    feed(startOf(pluck).first(AttackDetector::HOP));
    hear(OPEN_G, 1290, TargetZone::getTargetElemIds(), &attacks);
    hear(OPEN_G, 1310, TargetZone::getTargetElemIds(), &attacks);
    EXPECT_THAT(log, ElementsAre("hit 0", "hit 1")) << "one pluck credited to two repeats";
}

} // namespace
} // namespace fretzel::test
