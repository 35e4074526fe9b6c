/*
 * Checks that a reading is rounded to two decimals and named after the nearest note, or is 0
 * without a name when no note fits.
 */
#include "core/TuneObj.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fretzel::test {
namespace {

TEST(TuneObj, RoundsTheFrequencyAndNamesTheNearestNote) {
    // The name goes by the unrounded frequency: 95.254 is shown as 95.25, which by itself is an
    // F#, but it lies nearer to 98 and so is a G.
    const struct {
        double measured;
        double hz;
        const char* note;
    } cases[] = {
        {440, 440, "A"},      {440.004, 440, "A"},  {78.125, 78.13, "Eb"},
        {16.35, 16.35, "C"},  {95.25, 95.25, "F#"}, // halfway between 92.5 and 98
        {95.254, 95.25, "G"}, {16.34, 0, ""},       {0, 0, ""},
        {-5, 0, ""},          {1e9, 0, ""},         {NAN, 0, ""},
    };
    for (const auto& [measured, hz, note] : cases) {
        const TuneObj reading(measured);
        EXPECT_EQ(reading.getHz(), hz) << measured;
        EXPECT_EQ(reading.getClosestNote(), note) << measured;
    }
}

} // namespace
} // namespace fretzel::test
