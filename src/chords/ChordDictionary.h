#pragma once

#include "chords/GuitarFingerPosition.h"
#include "chords/StringPosition.h"

#include <string_view>
#include <vector>

namespace fretzel {

/// One way to play a chord.
struct ChordRow {
    std::string_view label;
    StringPosition frets;
    GuitarFingerPosition::Fingers fingers;
};

/// Every chord shape that has a name. Of two rows with the same frets the later one holds.
[[nodiscard]] std::vector<ChordRow> chordDictionary();

} // namespace fretzel
