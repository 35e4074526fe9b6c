/*
 * Mutates a few lesson notations and plays each result to its end, checking that the score stays
 * in bounds whatever the text has become. One runtime, one scoring object and one pair of heard
 * profiles serve the whole run, so each lesson starts on the game status that the one before it
 * left behind.
 */
#include "context/AppContext.h"
#include "faults/MutatedInputs.h"
#include "faults/PlayThrough.h"
#include "game/GameContext.h"
#include "support/HeadlessLesson.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace fretzel::test {
namespace {

constexpr const char* LESSONS[] = {
    "name:e,B,G,D,A,E$1000 1{0}:1500 m:2000 3{0} 2{0} 1{0}:2500 6{3} 5{2}",
    "500 1{0} |I,P,down,900:900 2{1} |M,I,up,400 3{0} |,I,down,0",
    "1{0}:100 5{3}:100 4{2}:300 M:250 1{0} lead|,,,2000:4000 2{15}",
};
constexpr std::string_view WORDS[] = {":", " ", "$", "{", "}", "|", ",", "m", "-", "\n", " 1{0}", " |,,,700"};

TEST(MutatedNotation, MakesALessonThatRunsToItsEnd) {
    const TestRuntime runtime;
    GameContext::getGameStatus().setScoring(std::make_unique<Scoring>(HeadlessLesson::weights()));
    const Scoring& scoring = *GameContext::getGameStatus().scoring();
    const auto heard = heardChords();

    const auto make = [](Mutator& mutator) { return mutator.mutateBytes(mutator.pick(LESSONS), WORDS); };
    const auto feed = [&](const std::string& notation) {
        const int hits = playThrough(notation, heard);
        // A held sustain may lift a lesson above its maximum, but not this far.
        EXPECT_TRUE(scoring.totalScorePercentage() >= 0 && scoring.totalScorePercentage() <= 120)
            << scoring.totalScorePercentage();
        // The maximum must be above 0 exactly when the notation left at least one element: a text
        // mutated into nothing gives an empty lesson and a maximum of 0.
        EXPECT_EQ(scoring.maxTotalScore() > 0, !AppContext::grpModel().getGRPData().empty());
        return hits > 0;
    };
    MutatedInputs{"notation", 2000, make, feed}.run();
}

} // namespace
} // namespace fretzel::test
