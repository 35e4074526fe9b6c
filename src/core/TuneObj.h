#pragma once

#include <string>

namespace fretzel {

/// One tuner reading: a measured frequency and the nearest note.
class TuneObj {
public:
    /// The reading of `val` Hz. Outside the note table it has no note and the frequency 0.
    explicit TuneObj(double val);

    /// The frequency in Hz, rounded to two decimals.
    [[nodiscard]] double getHz() const { return _hz; }
    /// The nearest note's name without its octave, the lower note at equal distance; empty for none.
    [[nodiscard]] const std::string& getClosestNote() const { return _closestNote; }

private:
    double _hz = 0;
    std::string _closestNote;
};

} // namespace fretzel
