/*
 * Loads the chord dictionary into a map keyed by the text of the frets, and answers lookups from
 * it. Frequencies come instead from the note table, by adding the fret to the open string's place.
 */
#include "chords/GuitarChordProvider.h"

#include "chords/ChordDictionary.h"

#include <algorithm>
#include <limits>

namespace fretzel {
namespace {

/// Where the open strings lie in the note table, high e first: E4, B3, G3, D3, A2, E2.
constexpr std::array<int, Consts::STRING_COUNT> OPEN_NOTES{52, 47, 43, 38, 33, 28};

} // namespace

GuitarChordProvider::GuitarChordProvider() {
    for (const ChordRow& row : chordDictionary())
        store(std::string(row.label), ChordPosition(row.frets), GuitarFingerPosition(row.fingers));
}

double GuitarChordProvider::getFreq(std::string_view stringName, int fret) const {
    const auto string = std::ranges::find(Consts::STRINGS_INDEX, stringName);
    // This test must come before the table access. Within it the highest index is 52 + 15 = 67;
    // the A string at fret 2 reads 33 + 2 = 35.
    if (string == Consts::STRINGS_INDEX.end() || fret < 0 || fret > HIGHEST_FRET)
        return std::numeric_limits<double>::quiet_NaN();
    return Consts::DETAILED_FREQS[OPEN_NOTES[string - Consts::STRINGS_INDEX.begin()] + fret];
}

void GuitarChordProvider::store(std::string label, const ChordPosition& cp, const GuitarFingerPosition& fp) {
    // Overwriting is what lets the later of two dictionary rows with equal frets hold.
    _chords.insert_or_assign(cp.getKey(), Chord{std::move(label), fp});
}

std::string GuitarChordProvider::getChordName(const StringPosition& pos) const {
    const Chord* chord = find(pos);
    return chord ? chord->label : std::string();
}

std::optional<GuitarFingerPosition> GuitarChordProvider::getFingerPlacement(const StringPosition& pos) const {
    const Chord* chord = find(pos);
    return chord ? std::optional(chord->fingers) : std::nullopt;
}

// The pointer leads into the map and stays good while the entry exists, even when other shapes are
// added.
const GuitarChordProvider::Chord* GuitarChordProvider::find(const StringPosition& pos) const {
    const auto found = _chords.find(ChordPosition(pos).getKey());
    return found == _chords.end() ? nullptr : &found->second;
}

} // namespace fretzel
