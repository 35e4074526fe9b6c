#include "core/AttackDetector.h"

#include "core/Consts.h"
#include "support/GuitarTake.h"
#include "support/HeardAttacks.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace fretzel::test {
namespace {

using namespace testing;

constexpr int RATE = 44100;

/// Every attack that the detector hears in `samples`, in ms.
std::vector<double> attacksIn(std::span<const float> samples) {
    std::vector<double> found;
    for (const std::uint64_t attack : heardAttacks(samples, RATE, 441))
        found.push_back(static_cast<double>(attack) * 1000 / RATE);
    return found;
}

std::vector<double> attacksIn(const GuitarTake& take) {
    return attacksIn(take.samples());
}

TEST(AttackDetectorTest, AStringStruckAgainMoreSoftlyThanItRangIsHeardAndItsRingIsNot) {
    // The thumb brings back a low string that was ringing louder, and adds almost no new power.
    for (const int string : {6, 5, 3}) {
        GuitarTake take(RATE, 1800);
        take.note(100, string, 3, {.ringMs = 700})
            .note(800, string, 3, {.ringMs = 900, .strength = 0.4, .picked = false});
        EXPECT_THAT(attacksIn(take), ElementsAre(DoubleNear(100, 30), DoubleNear(800, 30))) << string;
        GuitarTake ring(RATE, 1800);
        ring.note(100, string, 3, {.ringMs = 1600});
        EXPECT_THAT(attacksIn(ring), ElementsAre(DoubleNear(100, 30))) << string;
    }
}

TEST(AttackDetectorTest, ASoftPluckThatFallsBetweenTwoFramesIsHeard) {
    // A third of a hop after a frame ends, the thumb's flux is spread over the two frames that hold it, and
    // neither passes alone. Later in the hop, the frame before the one that shows the pluck already holds its
    // start.
    constexpr double HOP_MS = 1000.0 * AttackDetector::HOP / RATE;
    for (const double intoHop : {1.0 / 3, 1.0 / 2, 5.0 / 8, 3.0 / 4, 7.0 / 8}) {
        const double atMs = (69 + intoHop) * HOP_MS;
        for (const int string : {6, 5, 4, 3}) {
            GuitarTake take(RATE, 1800);
            take.note(100, string, 3, {.ringMs = 700})
                .note(atMs, string, 3, {.ringMs = 900, .strength = 0.3, .picked = false});
            EXPECT_THAT(attacksIn(take), ElementsAre(DoubleNear(100, 30), DoubleNear(atMs, 30)))
                << string << " at " << intoHop << " of a hop";
        }
    }
}

TEST(AttackDetectorTest, AnUpStrokeOverARingingChordIsHeardWhereItBegins) {
    // Each string struck again stops its ring as it sounds anew, the high e first: the first frames of the
    // stroke lose about as much as they gain, and its new sound shows as the strings below join in.
    const StringPosition g{3, 2, 0, 0, 0, 3};
    constexpr double DOWN_MS = 100;
    constexpr double UP_MS = 900;
    for (const double stepMs : {18.0, 20.0}) {
        GuitarTake take(RATE, 2200);
        for (int index = 0; index < Consts::STRING_COUNT; ++index) {
            const int string = Consts::STRING_COUNT - index;
            const double downMs = DOWN_MS + index * 6;
            const double upMs = UP_MS + (string - 1) * stepMs;
            take.note(downMs, string, g[index], {.ringMs = upMs - downMs})
                .note(upMs, string, g[index], {.ringMs = 1200, .strength = 0.5, .picked = false});
        }
        EXPECT_THAT(attacksIn(take), ElementsAre(DoubleNear(DOWN_MS, 30), DoubleNear(UP_MS, 30)))
            << stepMs << " ms a string";
    }
}

TEST(AttackDetectorTest, TheBandsKickDrumUnderARingingChordIsNoAttack) {
    // Leaking from the loudspeaker as the band plays it: a tone that falls from 158 to 48 Hz and dies in 70
    // ms.
    constexpr double AT_MS = 800;
    GuitarTake take(RATE, 1800);
    take.chord(100, {3, 2, 0, 0, 0, 3}, {.ringMs = 1700});
    std::vector<float> heard(take.samples().begin(), take.samples().end());
    double phase = 0;
    for (std::size_t i = 0; i < RATE / 4; ++i) {
        const double seconds = static_cast<double>(i) / RATE;
        phase += 2 * std::numbers::pi * (48 + 110 * std::exp(-seconds / 0.018)) / RATE;
        heard[static_cast<std::size_t>(AT_MS * RATE / 1000) + i] +=
            static_cast<float>(0.3 * std::sin(phase) * std::exp(-seconds / 0.07));
    }
    EXPECT_THAT(attacksIn(heard), ElementsAre(DoubleNear(100, 30)));
}

} // namespace
} // namespace fretzel::test
