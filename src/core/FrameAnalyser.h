#pragma once

#include "core/FFT.h"
#include "core/PCP.h"

#include <cstddef>
#include <span>
#include <vector>

namespace fretzel {

/// Keeps the latest samples in a ring buffer and turns them into profiles. It allocates when it is made and
/// never afterwards.
class FrameAnalyser {
public:
    /// The buffer holds 2^logN samples, of which the transform takes one in `dsFact`, a power of two.
    struct Shape {
        unsigned logN;
        unsigned dsFact;
    };

    /// 186 ms and bins of 5.4 Hz at the game's rate: quick enough to follow a melody.
    static constexpr Shape GAME{13, 1};
    /// 2 s and bins of 0.49 Hz at the tuner's rate: fine enough to tune by.
    static constexpr Shape TUNER{14, 2};

    /// Starts with a silent buffer, for samples taken at `sampleRate` Hz.
    FrameAnalyser(double sampleRate, Shape shape);

    [[nodiscard]] std::size_t bufferLength() const { return _buf.size(); }

    /// Adds samples in place of the oldest. One that is not finite counts as silence.
    void append(std::span<const float> samples);
    /// Forgets all sound.
    void silence();

    /// The profile of the buffer, read from its oldest sample on through a Hann window.
    [[nodiscard]] PCP processFrameInner();

private:
    std::size_t _dsFact;
    std::vector<float> _buf;
    std::size_t _writePos = 0;
    std::vector<double> _win;
    std::vector<double> _freq;
    std::vector<double> _tempRe;
    std::vector<double> _tempIm;
    FFT _fft;
};

} // namespace fretzel
