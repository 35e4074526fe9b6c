/*
 * Builds the note tables once from the compile-time names, with index n meaning pitch class n % 12
 * in octave n / 12, so names and frequencies stay aligned.
 */
#include "core/Consts.h"

#include <cmath>

namespace fretzel {

const std::map<std::string_view, std::string_view> Consts::NOTE_FUNC = [] {
    std::map<std::string_view, std::string_view> successors;
    for (int pitchClass = 0; pitchClass < PITCH_CLASSES; ++pitchClass)
        successors[NOTES[pitchClass]] = NOTES[(pitchClass + 1) % PITCH_CLASSES];
    return successors;
}();

const std::array<std::string, Consts::NOTE_COUNT> Consts::DETAILED_NOTES = [] {
    std::array<std::string, NOTE_COUNT> notes;
    for (int n = 0; n < NOTE_COUNT; ++n)
        notes[n] = std::string(NOTES[n % PITCH_CLASSES]) + NOTE_SPLITTER + std::to_string(n / PITCH_CLASSES);
    return notes;
}();

// Each semitone multiplies the frequency by 2^(1/12): n = 57 gives 440 Hz, and n = 0 gives 440 ×
// 2^(-57/12), rounded to 16.35 Hz.
const std::array<double, Consts::NOTE_COUNT> Consts::DETAILED_FREQS = [] {
    std::array<double, NOTE_COUNT> freqs{};
    for (int n = 0; n < NOTE_COUNT; ++n)
        freqs[n] = roundHz(A4_HZ * std::exp2(static_cast<double>(n - A4_INDEX) / PITCH_CLASSES));
    return freqs;
}();

double Consts::roundHz(double hz) {
    return std::round(hz * 100) / 100;
}

} // namespace fretzel
