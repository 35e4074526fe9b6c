#include "core/AttackDetector.h"

#include "support/GuitarTake.h"
#include "support/HeardAttacks.h"

#include <gmock/gmock.h>

#include <vector>

namespace fretzel::test {
namespace {

using namespace testing;

constexpr int RATE = 44100;

/// Every attack that the detector hears in `take`, in ms.
std::vector<double> attacksIn(const GuitarTake& take) {
    std::vector<double> found;
    for (const std::uint64_t attack : heardAttacks(take.samples(), RATE, 441))
        found.push_back(static_cast<double>(attack) * 1000 / RATE);
    return found;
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

} // namespace
} // namespace fretzel::test
