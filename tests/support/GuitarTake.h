#pragma once

#include "chords/StringPosition.h"

#include <span>
#include <vector>

namespace fretzel::test {

/// How a string is plucked.
struct Pluck {
    /// How long it rings before it is damped, in ms.
    double ringMs = 400;
    /// How far it is out of tune, in hundredths of a semitone.
    double cents = 0;
    /// How hard it is struck: 1 for the usual strength, 0.5 for half its amplitude.
    double strength = 1;
    /// With a pick, which clicks; else with the flesh of a finger or thumb, which does not.
    bool picked = true;
};

/// A synthetic recording of a guitar in standard tuning. Times are in ms from its start.
///
///     GuitarTake take(44100, 3000);
///     take.note(1000, 6, 3).chord(2000, {-1, 0, 2, 2, 1, 0});
///     playIntoMicrophone(runtime, take.samples());
class GuitarTake {
public:
    /// Silence, sampled at `rate` Hz.
    GuitarTake(int rate, double lengthMs);

    GuitarTake& tone(double timeMs, double hz, Pluck pluck = {});
    /// String 1 is the high e and string 6 the low E.
    GuitarTake& note(double timeMs, int string, int fret, Pluck pluck = {});
    /// A quick down-stroke over the played strings, such as those of `GRPElement::getPosition`.
    GuitarTake& chord(double timeMs, const StringPosition& frets, Pluck pluck = {});

    [[nodiscard]] std::span<const float> samples() const { return _samples; }

private:
    int _rate;
    std::vector<float> _samples;
};

} // namespace fretzel::test
