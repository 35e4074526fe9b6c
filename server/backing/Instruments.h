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
/// Round and soft: two harmonics only.
Samples bass(int pitch, double seconds);
/// An electric piano with four harmonics.
Samples keys(int pitch, double seconds);

} // namespace instruments
} // namespace fretzel::server
