#include "support/GuitarTake.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>

namespace fretzel::test {
namespace {

/// Semitones from A4 to each open string, high e first. Worked out here so as not to trust the tables that
/// the tests check.
constexpr std::array OPEN_STRINGS{-5, -10, -14, -19, -24, -29};
constexpr int PARTIALS = 6;
constexpr double AMPLITUDE = 0.08;
/// The fundamental's time constant; higher partials are weaker and die sooner.
constexpr double DECAY_SECONDS = 2;
constexpr double ATTACK_SECONDS = 0.002;
constexpr double DAMPING_SECONDS = 0.02;
constexpr double STRUM_STEP_MS = 6;
/// The pick's click: a burst of noise that dies within a few ms. It gives an attack about a hundredth of
/// its power above 2 kHz, as a sampled nylon guitar has, the softest of the sampled guitars measured.
constexpr double PICK_SECONDS = 0.004;
constexpr double PICK_LEVEL = 0.6 * AMPLITUDE;

} // namespace

GuitarTake::GuitarTake(int rate, double lengthMs)
    : _rate(rate), _samples(static_cast<std::size_t>(lengthMs * rate / 1000)) {}

GuitarTake& GuitarTake::tone(double timeMs, double hz, Pluck pluck) {
    const double fundamental = hz * std::exp2(pluck.cents / 1200);
    const auto first = static_cast<std::size_t>(timeMs * _rate / 1000);
    const auto end = std::min(first + static_cast<std::size_t>(pluck.ringMs * _rate / 1000), _samples.size());
    for (int partial = 1; partial <= PARTIALS && partial * fundamental < _rate / 2.0; ++partial) {
        const auto step = std::polar(std::exp(-std::sqrt(partial) / (DECAY_SECONDS * _rate)),
                                     2 * std::numbers::pi * partial * fundamental / _rate);
        std::complex<double> phasor = pluck.strength * AMPLITUDE / (partial * std::sqrt(partial));
        for (std::size_t i = first; i < end; ++i, phasor *= step) {
            const double attack = static_cast<double>(i - first) / (ATTACK_SECONDS * _rate);
            const double damping = static_cast<double>(end - i) / (DAMPING_SECONDS * _rate);
            _samples[i] += static_cast<float>(std::min({attack, damping, 1.0}) * phasor.imag());
        }
    }
    // The same click for the same pluck, so that a take is the same each time it is made.
    std::uint32_t noise = static_cast<std::uint32_t>(first) * 2654435761U + 1;
    for (std::size_t i = first; i < end && pluck.picked; ++i) {
        const double fade = std::exp(-static_cast<double>(i - first) / (PICK_SECONDS * _rate));
        if (fade < 1e-3)
            break;
        noise = noise * 1664525U + 1013904223U;
        _samples[i] += static_cast<float>(pluck.strength * PICK_LEVEL * fade *
                                          (static_cast<double>(noise) / 0x1p31 - 1));
    }
    return *this;
}

GuitarTake& GuitarTake::note(double timeMs, int string, int fret, Pluck pluck) {
    return tone(timeMs, 440 * std::exp2((OPEN_STRINGS.at(string - 1) + fret) / 12.0), pluck);
}

GuitarTake& GuitarTake::chord(double timeMs, const StringPosition& frets, Pluck pluck) {
    for (int index = 0; index < Consts::STRING_COUNT; ++index) {
        if (frets[index] != NOT_PLAYED) {
            note(timeMs, Consts::STRING_COUNT - index, frets[index], pluck);
            timeMs += STRUM_STEP_MS;
        }
    }
    return *this;
}

} // namespace fretzel::test
