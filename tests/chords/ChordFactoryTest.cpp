/*
 * Pins the frequency and the name that ChordFactory gives for a string and fret, including input
 * out of range.
 */
#include "chords/ChordFactory.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace fretzel::test {
namespace {

TEST(ChordFactory, KnowsTheFrequenciesOfFretsUpToFifteen) {
    const std::tuple<const char*, int, double> known[] = {{"E", 0, 82.41},  {"A", 1, 116.54},
                                                          {"D", 7, 220},    {"G", 15, 466.16},
                                                          {"B", 0, 246.94}, {"e", 12, 659.26}};
    for (const auto& [string, fret, hz] : known)
        EXPECT_EQ(ChordFactory::getNotePosFreq(string, fret), hz) << string << fret;
    // Checked with isnan because NaN never compares equal, not even to itself.
    for (const auto& [string, fret] : {std::pair{"A", 16}, {"D", -1}, {"e", INT_MAX}, {"H", 0}})
        EXPECT_TRUE(std::isnan(ChordFactory::getNotePosFreq(string, fret))) << string << fret;
}

TEST(ChordFactory, NamesTheNoteOfAnyFret) {
    // Names repeat every 12 frets: INT_MAX leaves 7, and seven semitones above E is B. A negative
    // fret gives the open string's name, an unknown string an empty one.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"E", 1, "F"}, {"A", 13, "Bb"}, {"B", 1, "C"}, {"G", -3, "G"}, {"E", INT_MAX, "B"}, {"H", 1, ""}};
    for (const auto& [string, fret, name] : cases)
        EXPECT_EQ(ChordFactory::getNoteName(string, fret), name) << string << fret;
}

} // namespace
} // namespace fretzel::test
