#pragma once

#include <vector>

namespace fretzel::server {

inline constexpr int SAMPLE_RATE = 44100;
/// Mono, full scale being 1.
using Samples = std::vector<float>;

/// The band's sounds. Pitches are MIDI note numbers.
namespace instruments {

Samples kick();
Samples snare();
Samples hiHat();
Samples stick();
Samples cymbal();
/// Rich in harmonics: the application hears it as a note, and a small loudspeaker can carry it.
Samples bass(int pitch, double seconds);
/// A bell-like electric piano, whose overtones are too few to be taken for a string's.
Samples keys(int pitch, double seconds);

} // namespace instruments
} // namespace fretzel::server
