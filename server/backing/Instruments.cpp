/*
 * Synthesises each sound of the band from nothing but arithmetic. A sound starts as silence of its
 * full length, has fading sine waves and filtered noise added to it, and is shaped last so that
 * the ramps cover everything in it. The functions share no state, so equal arguments give equal
 * samples.
 */
#include "backing/Instruments.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>

namespace fretzel::server::instruments {
namespace {

constexpr double TURN = 2 * std::numbers::pi;

Samples silence(double seconds) {
    return Samples(std::size_t(seconds * SAMPLE_RATE));
}

// Pitch 69 is 440 Hz, and twelve steps double it: 81 gives 880 Hz.
double hertz(int pitch) {
    return 440 * std::exp2((pitch - 69) / 12.0);
}

/// The factor from one sample to the next for a sound that falls to 1/e in `decay` seconds.
double fading(double decay) {
    return std::exp(-1 / (decay * SAMPLE_RATE));
}

void addPartial(Samples& sound, double frequency, double level, double decay) {
    // One complex multiplication per sample both turns the phasor and shrinks it, which spares a
    // sine and an exponential each time. The phasor starts out real, so the wave begins at 0.
    const auto step = std::polar(fading(decay), TURN * frequency / SAMPLE_RATE);
    std::complex<double> phasor = level;
    for (float& sample : sound) {
        sample += float(phasor.imag());
        phasor *= step;
    }
}

/// A ringing tone, given the level of each harmonic. The higher ones fade sooner.
Samples harmonics(int pitch, double seconds, std::initializer_list<double> levels) {
    constexpr double DECAY = 1.8;
    Samples sound = silence(seconds);
    for (int harmonic = 1; const double level : levels) {
        // The fourth harmonic fades with 1.8 / 2 = 0.9 seconds, half as long as the first.
        addPartial(sound, harmonic * hertz(pitch), level, DECAY / std::sqrt(harmonic));
        ++harmonic;
    }
    return sound;
}

/// Noise in a broad band around `frequency`, the same in every build.
void addNoise(Samples& sound, double frequency, double level, double decay) {
    // Starts from the default seed on every call, which makes the noise repeatable.
    std::minstd_rand random;
    const double pull = 1 - std::exp(-TURN * frequency / SAMPLE_RATE);
    const double fade = fading(decay);
    double below = 0;
    double band = 0;
    for (float& sample : sound) {
        const double white = 2.0 * double(random()) / double(std::minstd_rand::max()) - 1;
        // `below` follows the slow part of the noise. What remains is the fast part, and smoothing
        // that in the same way leaves the band between.
        below += pull * (white - below);
        band += pull * (white - below - band);
        sample += float(band * level);
        level *= fade;
    }
}

/// Rounds off both ends, which would otherwise click.
Samples shaped(Samples sound, double attack, double release) {
    // The smallest of the three factors wins: the rise, 1 or the fall. The first sample is
    // multiplied by 0, and a sound shorter than both ramps together does not reach its full level.
    for (std::size_t i = 0; i < sound.size(); ++i)
        sound[i] *= float(std::min(
            {1.0, double(i) / (attack * SAMPLE_RATE), double(sound.size() - i) / (release * SAMPLE_RATE)}));
    return sound;
}

} // namespace

Samples kick() {
    Samples sound = silence(0.25);
    double phase = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double time = double(i) / SAMPLE_RATE;
        // The frequency drops from 158 Hz towards 48 Hz. Summing the phase step by step lets it
        // glide without a jump in the wave.
        phase += TURN * (48 + 110 * std::exp(-time / 0.018)) / SAMPLE_RATE;
        sound[i] = float(0.5 * std::sin(phase) * std::exp(-time / 0.07));
    }
    addNoise(sound, 2500, 0.2, 0.004);
    return shaped(std::move(sound), 0.0005, 0.03);
}

Samples snare() {
    Samples sound = silence(0.3);
    addPartial(sound, 190, 0.16, 0.025);
    addNoise(sound, 3500, 0.75, 0.055);
    return shaped(std::move(sound), 0.0005, 0.05);
}

Samples hiHat() {
    Samples sound = silence(0.12);
    addNoise(sound, 11000, 0.5, 0.022);
    return shaped(std::move(sound), 0.001, 0.02);
}

Samples stick() {
    Samples sound = silence(0.1);
    addPartial(sound, 1650, 0.26, 0.014);
    addPartial(sound, 2480, 0.16, 0.008);
    addNoise(sound, 4000, 0.25, 0.004);
    return shaped(std::move(sound), 0.0003, 0.02);
}

Samples cymbal() {
    Samples sound = silence(1.8);
    addNoise(sound, 8000, 0.22, 0.45);
    return shaped(std::move(sound), 0.002, 0.5);
}

Samples bass(int pitch, double seconds) {
    return shaped(harmonics(pitch, seconds, {0.17, 0.03}), 0.008, 0.05);
}

Samples keys(int pitch, double seconds) {
    Samples sound = harmonics(pitch, seconds, {0.04, 0.026, 0.018, 0.013});
    // This seventh harmonic falls to 1/e within 0.04 seconds, so the held note is left with its
    // four harmonics.
    addPartial(sound, hertz(pitch) * 7, 0.003, 0.04); // the hammer on the tine
    // `OVERLAP_SECONDS` in the band equals this release of 0.12; a longer release would open a dip
    // between chords.
    return shaped(std::move(sound), 0.004, 0.12);
}

} // namespace fretzel::server::instruments
