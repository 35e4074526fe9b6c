#pragma once

#include "chords/GuitarChordProvider.h"

#include <string_view>

namespace fretzel {

/// Shared access to the one chord provider.
class ChordFactory {
public:
    ChordFactory() = delete;

    /// The provider, made with its dictionary on first use.
    [[nodiscard]] static const GuitarChordProvider& chordProvider();

    /// The name of the note `fretNum` frets up the string "E", "A", "D", "G" or "B", spelt as in
    /// `Consts::NOTES`. A negative fret gives the open string's name.
    [[nodiscard]] static std::string_view getNoteName(std::string_view stringName, int fretNum);

    /// See `GuitarChordProvider::getFreq`; here the high string is "e".
    [[nodiscard]] static double getNotePosFreq(std::string_view stringName, int fretNum);
};

} // namespace fretzel
