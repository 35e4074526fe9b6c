/*
 * Checks the chord table against the rules of harmony and of the hand. A row's label is split into
 * root, kind and bass, the frets are turned into pitches, and these must spell the chord; the
 * fingers must then be able to hold it. Both checks use the rows in force, the last one for each
 * shape. The remaining tests pin the set of labels and look up chosen shapes through the provider
 * of ChordFactory.
 */
#include "chords/ChordDictionary.h"

#include "chords/ChordFactory.h"
#include "platform/runtime/Text.h"

#include <gmock/gmock.h>

#include <regex>
#include <set>

namespace fretzel::test {
namespace {

using namespace testing;

constexpr int X = NOT_PLAYED;
// Semitones above a C, lowest string first, so E is 4 and the high e is 28, two octaves up. Whole
// pitches are kept, not just note names, because the bass is found as the smallest one.
constexpr std::array OPEN_PITCHES{4, 9, 14, 19, 23, 28};

/// The rows that no later one replaces.
std::map<StringPosition, ChordRow> rowsInForce() {
    std::map<StringPosition, ChordRow> rows;
    for (const ChordRow& row : chordDictionary())
        rows.insert_or_assign(row.frets, row);
    return rows;
}

// The position of the letter in the text is its semitone: C is 0, E 4, F 5, B 11. A sharp adds one
// and a flat takes one away, so Bb is 10.
int pitchClass(const std::string& name) {
    return static_cast<int>(std::string_view("C D EF G A B").find(name[0])) + name.ends_with('#') -
           name.ends_with('b');
}

/// In semitones above the root.
struct Spelling {
    // Each of these must be heard in some octave.
    std::set<int> required;
    // These may be missing, such as the fifth, 7. A note in neither set fails the row, unless it
    // is the bass named after a slash.
    std::set<int> optional = {};
};

// The key is the label's text between root and slash, with a 7 from before the root put in front.
// A label of a new kind needs an entry here, since at() throws when there is none.
const std::map<std::string, Spelling> KINDS{
    {"", {{0, 4, 7}}},
    {"m", {{0, 3, 7}}},
    {"5", {{0, 7}}},
    {"sus2", {{0, 2, 7}}},
    {"sus4", {{0, 5, 7}}},
    {"s4", {{0, 5, 7}}},
    {"o", {{0, 3, 6}}},
    {"dim", {{0, 3, 6}}},
    {"dim(no3rd)", {{0, 6}}},
    {"dim7", {{0, 3, 6, 9}}},
    {"(#11)", {{0, 4, 6, 7}}},
    {"maj(#11)", {{0, 4, 6, 7}}},
    {"maj6", {{0, 4, 7, 9}}},
    {"7", {{0, 4, 10}, {7}}},
    {"7no3rd", {{0, 7, 10}}},
    {"7sus2", {{0, 2, 7, 10}}},
    {"7sus4", {{0, 5, 7, 10}}},
    {"7(9)", {{0, 2, 4, 10}, {7}}},
    {"7(11)", {{0, 4, 5, 10}, {7}}},
    {"7(9,13)", {{0, 2, 4, 9, 10}, {7}}},
    {"11", {{0, 2, 5, 10}, {4, 7}}},
    {"9,11", {{0, 2, 5, 10}, {4, 7}}},
    {"m7", {{0, 3, 10}, {7}}},
    {"m7b5", {{0, 3, 6, 10}}},
    {"m9", {{0, 2, 3, 10}, {7}}},
    {"mMaj7,9", {{0, 2, 3, 11}, {7}}},
    {"maj7", {{0, 4, 11}, {7}}},
    {"maj7(#11)", {{0, 4, 6, 11}, {7}}},
    {"maj9", {{0, 2, 4, 11}, {7}}},
    {"maj11", {{0, 2, 4, 5, 11}, {7}}},
    {"maj11,13", {{0, 2, 4, 5, 9, 11}, {7}}},
};

void expectNotesOfItsLabel(const ChordRow& row) {
    // One label, "7Fsus4", has part of its kind in front.
    static const std::regex LABEL("(7?)([A-G][#b]?)([^/]*)(?:/(.+))?");
    // The match results hold iterators into this string, so it must outlive them.
    const std::string label(row.label);
    std::smatch name;
    ASSERT_TRUE(std::regex_match(label, name, LABEL));
    // Adding 12 keeps the remainder from going negative: an E, 4, over the root A, 9, gives (4 +
    // 12 - 9) % 12 = 7, the fifth.
    const auto aboveRoot = [&](int pitch) { return (pitch + 12 - pitchClass(name[2])) % 12; };
    // "7Fsus4" gives "7" and "sus4", looked up as "7sus4"; "F#m7/E" gives "m7", with E left for
    // the bass.
    auto [required, allowed] = KINDS.at(name.str(1) + name.str(3));
    allowed.insert(required.begin(), required.end());

    std::set<int> pitches;
    for (std::size_t string = 0; string < row.frets.size(); ++string)
        if (row.frets[string] != X)
            pitches.insert(OPEN_PITCHES[string] + row.frets[string]);
    // The set is sorted, so its first pitch is the lowest that sounds. It must be the named bass
    // and is then allowed even if foreign to the chord, as in C/Bb, where 10 is not among 0, 4 and
    // 7.
    if (name[4].matched) {
        EXPECT_EQ(aboveRoot(*pitches.begin()), aboveRoot(pitchClass(name[4]))) << "the bass";
        allowed.insert(aboveRoot(*pitches.begin()));
    }
    std::set<int> heard;
    std::ranges::transform(pitches, std::inserter(heard, heard.end()), aboveRoot);
    EXPECT_THAT(heard, IsSubsetOf(allowed));
    EXPECT_THAT(heard, IsSupersetOf(required));
}

void expectOneHandCanHold(const ChordRow& row) {
    for (int a = 0; a < Consts::STRING_COUNT; ++a) {
        // An open or unplayed string has no finger: its entry repeats the 0 or X of the fret.
        if (row.frets[a] < 1) {
            EXPECT_EQ(row.fingers[a], row.frets[a]);
            continue;
        }
        EXPECT_THAT(row.fingers[a], AllOf(Ge(1), Le(4)));
        // Pairs are visited in both orders, so the one-sided comparisons below cover both
        // directions.
        for (int b = 0; b < Consts::STRING_COUNT; ++b) {
            if (row.frets[b] < 1)
                continue;
            // Frets 1 and 4 are within reach, 1 and 5 are not.
            EXPECT_LE(row.frets[b] - row.frets[a], 3) << "the stretch";
            // A higher finger may not sit on a lower fret. For two strings with the same finger,
            // both orders together force the same fret, which keeps a barre straight.
            EXPECT_TRUE(row.fingers[a] > row.fingers[b] || row.frets[a] <= row.frets[b]) << "fingers cross";
            // The finger also lies on the strings between the two it frets, so an open string
            // there could not sound. In F, 1 3 3 2 1 1, finger 1 spans all six and nothing between
            // is below fret 1.
            for (int under = a + 1; under < b && row.fingers[a] == row.fingers[b]; ++under)
                EXPECT_TRUE(row.frets[under] == X || row.frets[under] >= row.frets[a]) << "a barre covers it";
        }
    }
}

TEST(ChordDictionary, EveryRowIsTheChordThatItNamesAndCanBePlayed) {
    // These have fingers on strings that they do not fret, which readers ignore.
    const std::set<StringPosition> looseFingering{{X, 3, 2, 0, 0, 0}, {3, X, 0, 0, X, X}, {1, X, 2, 2, 1, X}};
    for (const auto& [frets, row] : rowsInForce()) {
        SCOPED_TRACE(std::string(row.label) + ": " + ChordPosition(frets).getKey());
        EXPECT_THAT(frets, Each(AllOf(Ge(X), Le(18))));
        expectNotesOfItsLabel(row);
        if (!looseFingering.contains(frets))
            expectOneHandCanHold(row);
    }
}

TEST(ChordDictionary, HoldsEveryLabelAndRepeatsNoShapeByAccident) {
    // The literals are joined into one text, so each line but the last needs its closing space, or
    // two labels would merge.
    const auto expected = Text::split(
        "C C/G Csus4/G Csus4 Co C/F C/E Cm Cm/G C7 C7(9) C7(9,13) Cm7 Cm7/Bb Csus2 Cmaj7 Cmaj7/G C#maj7 C5 "
        "Cmaj(#11) Cmaj9 C/B C/Bb Db Db/Ab Db/C Db7 Dbsus4/Ab Dbsus4 C#m C#m/G# C#7 C#m7 C#m7/B Db7sus4 "
        "Db7(9) Db7(9,13) Dbsus2 Dbm7 Dbmaj7 Dbmaj7/Ab Db5 D D/A D(#11) D9,11 Dsus4/A Dsus4 Dm Dm/A D7 D7(9) "
        "D7(9,13) Dm7 Dm7/C Dm/C D5 Dsus2 Dsus2/A Dsus2/E Dmaj7 D/F# D/C D7/F# D/F Dm7b5/Ab D7no3rd D5/C Dm9 "
        "Eb Eb/Bb Ebsus4/Bb Ebsus4 D#m D#m/A# D#dim7 Eb7 Eb7(9) Eb7(9,13) D#m7 D#m7/C# Eb5 Ebsus2 Ebmaj7 "
        "Ebm7 D#dim/G Em E E/B Esus4/B Esus4 Em/B E7 E7(9) E7(9,13) Em7 Em7/D E7sus4 Es4 Esus2 Emaj7 E5 E7/B "
        "E/G# E7/G# F F/C Fsus4/C Fsus4 Fm Fm/C F5 F7 F7(9) F7(9,13) Fm7 Fm7/Eb 7Fsus4 Fsus2 Fmaj7 Fmaj9 "
        "Fmaj7(#11) Fdim(no3rd) Fdim F/E F# F#/C# F#/A# F#7(11) F#sus4/C# F#sus4 F#m F#5 F#m/C F#7 F#m7 "
        "F#m7/E F#m7/E# F#7(9) F#7sus4 F#sus2 F#maj7 F#dim7 F#11 G G/D Gb7(9,13) Gsus4/D Gsus4 Gm Gm/D G7 "
        "G7/B G7(9) G7(9,13) Gm7 Gm7/F G5 Gmaj11 Gmaj11,13 G7sus4 Gsus2 Gmaj7 G/B Gmaj6 Gdim7 G/F# G7sus4/C "
        "Ab Absus4/Eb Absus4 Ab/Eb Ab/C G#m G#m/D# Ab7 Ab7(9) Ab7(9,13) G#m7 G#m7/F# Ab5 Ab7sus4 Absus2 "
        "Abmaj7 Abm7 A A/D A(#11) Asus4/E Asus4 Am Am/E Am/G Am/B A7 A7(9) A7(9,13) Am7 Am7/G A7sus4 Asus2 "
        "A5 Amaj7 AmMaj7,9/G# A/C# Am7/C Am/C Bb Bb/F Bbsus4/F Bbsus4 Bbm Bbm/F Bb7 Bb7(9) Bb7(9,13) Bbm7 "
        "Bbm7/Ab Bb7sus4 Bbsus2 Bb5 Bbmaj7 B B/F# Bsus4/F# Bsus4 Bm Bm/F# Bm/A B7 B7(9) B7(9,13) Bm7 Bm7/A "
        "B5 Bmaj7 B7sus4 B7sus2",
        ' ');
    const auto rows = rowsInForce();
    std::set<std::string> labels;
    for (const auto& [frets, row] : rows)
        labels.emplace(row.label);
    EXPECT_THAT(labels, ContainerEq(std::set(expected.begin(), expected.end())));
    // Exactly two rows are replaced by a later row of the same shape. One more repeat would change
    // this count even if the labels stayed the same.
    EXPECT_EQ(chordDictionary().size(), rows.size() + 2);
}

TEST(ChordDictionary, LooksUpExactShapesWithTheirUsualFingers) {
    // Shapes, not labels, are the key, so F and G5 can occur twice. Fingers come back as stored
    // even where they do not follow the frets, like the -2 in the second G5.
    const ChordRow cases[] = {
        {"C", {X, 3, 2, 0, 1, 0}, {X, 3, 2, 0, 1, 0}},
        {"C/G", {3, 3, 2, 0, 1, 0}, {4, 3, 2, 0, 1, 0}},
        {"Cmaj7", {X, 3, 2, 0, 0, 0}, {X, 2, 1, 3, 4, X}},
        {"D", {X, X, 0, 2, 3, 2}, {X, X, 0, 1, 3, 2}},
        {"Am", {X, 0, 2, 2, 1, 0}, {X, 0, 2, 3, 1, 0}},
        {"F", {1, 3, 3, 2, 1, 1}, {1, 3, 4, 2, 1, 1}},
        {"F", {X, X, 3, 2, 1, 1}, {X, X, 3, 2, 1, 1}},
        {"Bm", {X, 2, 4, 4, 3, 2}, {X, 1, 3, 4, 2, 1}},
        {"Bb", {X, 1, 3, 3, 3, 1}, {X, 1, 2, 3, 4, 1}},
        {"E5", {0, 2, 2, X, X, X}, {0, 2, 3, X, X, X}},
        {"G5", {3, 5, 5, X, X, X}, {1, 3, 4, X, X, X}},
        {"G5", {3, X, 0, 0, X, X}, {2, X, 0, 0, X, -2}},
        {"Bmaj7", {X, X, 16, 16, 16, 18}, {X, X, 1, 1, 1, 3}},
        {"F#", {X, X, 16, 15, 14, 14}, {X, X, 3, 2, 1, 1}},
        {"Fmaj7", {1, X, 2, 2, 1, X}, {X, X, 2, 3, 4, X}},
    };
    const auto& provider = ChordFactory::chordProvider();
    for (const auto& [label, frets, fingers] : cases) {
        EXPECT_EQ(provider.getChordName(frets), label);
        EXPECT_EQ(provider.getFingerPlacement(frets).value().getPos(), fingers) << label;
    }
    // The C shape with one more string muted: there is no search for the nearest chord.
    EXPECT_EQ(provider.getChordName({X, 3, X, 0, 1, 0}), "");
    EXPECT_FALSE(provider.getFingerPlacement({X, 3, X, 0, 1, 0}));
}

} // namespace
} // namespace fretzel::test
