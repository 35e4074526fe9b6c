#pragma once

#include "chords/ChordPosition.h"
#include "chords/GuitarFingerPosition.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace fretzel {

/// What the application knows of a guitar in standard tuning: fret frequencies and chord shapes.
class GuitarChordProvider {
public:
    /// The highest fret that has a frequency, and so the highest that can be recognised.
    static constexpr int HIGHEST_FRET = 15;

    /// A provider with the whole chord dictionary.
    GuitarChordProvider();

    /// The frequency in Hz of string "E", "A", "D", "G", "B" or "e" at a fret from 0 to 15. Anything else
    /// gives not-a-number, which fails every comparison.
    [[nodiscard]] double getFreq(std::string_view stringName, int fret) const;

    /// Enters a shape, replacing an earlier one with the same frets.
    void store(std::string label, const ChordPosition& cp, const GuitarFingerPosition& fp);

    /// The label of exactly these frets; empty when they have none.
    [[nodiscard]] std::string getChordName(const StringPosition& pos) const;
    [[nodiscard]] std::optional<GuitarFingerPosition> getFingerPlacement(const StringPosition& pos) const;

private:
    struct Chord {
        std::string label;
        GuitarFingerPosition fingers;
    };

    [[nodiscard]] const Chord* find(const StringPosition& pos) const;

    std::unordered_map<std::string, Chord> _chords;
};

} // namespace fretzel
