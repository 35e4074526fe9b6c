#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace fretzel {

/// The music constants: note names, string letters and the equal-tempered note table.
class Consts {
public:
    Consts() = delete;

    static constexpr int PITCH_CLASSES = 12;
    static constexpr int STRING_COUNT = 6;
    /// The table holds the eight octaves from C0 to B7.
    static constexpr int NOTE_COUNT = 8 * PITCH_CLASSES;
    static constexpr int A4_INDEX = 57;
    static constexpr double A4_HZ = 440;
    static constexpr char NOTE_SPLITTER = '|';

    /// The note names by pitch class.
    static constexpr std::array<std::string_view, PITCH_CLASSES> NOTES{"C",  "C#", "D",  "Eb", "E",  "F",
                                                                       "F#", "G",  "G#", "A",  "Bb", "B"};
    /// The same as lesson elements and the note tests compare them.
    static constexpr std::array<std::string_view, PITCH_CLASSES> UPPER_CASE_NOTES{
        "C", "C#", "D", "EB", "E", "F", "F#", "G", "G#", "A", "BB", "B"};
    /// The string letters, from string 1 (high e) to string 6 (low E).
    static constexpr std::array<std::string_view, STRING_COUNT> STRINGS_INDEX{"e", "B", "G", "D", "A", "E"};

    /// For each note name, the name one semitone higher.
    static const std::map<std::string_view, std::string_view> NOTE_FUNC;
    /// "C|0" to "B|7", at index 12 × octave + pitch class.
    static const std::array<std::string, NOTE_COUNT> DETAILED_NOTES;
    /// The frequencies of those notes in Hz, rounded to two decimals.
    static const std::array<double, NOTE_COUNT> DETAILED_FREQS;

    /// `hz` rounded to two decimals, a half rounding up.
    [[nodiscard]] static double roundHz(double hz);
};

} // namespace fretzel
