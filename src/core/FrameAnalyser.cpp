/*
 * Keeps samples in a ring whose write position is also its oldest sample, and on request windows,
 * thins and transforms the whole ring into a profile without consuming it, so successive frames
 * can overlap.
 */
#include "core/FrameAnalyser.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

namespace fretzel {

FrameAnalyser::FrameAnalyser(double sampleRate, Shape shape)
    : _dsFact(shape.dsFact),
      _buf(std::size_t{1} << shape.logN),
      _win(_buf.size()),
      _freq(_buf.size() / 2),
      _tempRe(_buf.size() / _dsFact),
      _tempIm(_tempRe.size()) {
    _fft.init(std::countr_zero(_tempRe.size()));
    const auto length = static_cast<double>(_buf.size());
    // Thinning by _dsFact lowers the rate and the transform's length alike, so the bin spacing
    // stays sampleRate / length.
    for (std::size_t k = 0; k < _freq.size(); ++k)
        _freq[k] = static_cast<double>(k) * sampleRate / length;
    // Scaled so that a sine's bin has the sine's amplitude.
    for (std::size_t i = 0; i < _win.size(); ++i)
        _win[i] =
            4 / length * 0.5 * (1 - std::cos(2 * std::numbers::pi * static_cast<double>(i) / (length - 1)));
}

void FrameAnalyser::append(std::span<const float> samples) {
    // The length is a power of two, so the mask wraps the position: with 8192 samples, 8191 + 1
    // becomes 0.
    const std::size_t wrap = _buf.size() - 1;
    for (const float sample : samples) {
        _buf[_writePos] = std::isfinite(sample) ? sample : 0;
        _writePos = (_writePos + 1) & wrap;
    }
}

void FrameAnalyser::silence() {
    std::ranges::fill(_buf, 0.0F);
}

PCP FrameAnalyser::processFrameInner() {
    const std::size_t wrap = _buf.size() - 1;
    for (std::size_t k = 0; k < _tempRe.size(); ++k)
        _tempRe[k] = _win[k * _dsFact] * _buf[(_writePos + k * _dsFact) & wrap];
    // The transform works in place and left its last output here, while the new input is real.
    std::ranges::fill(_tempIm, 0.0);
    _fft.run(_tempRe, _tempIm);
    return {_freq, _tempRe, _tempIm};
}

} // namespace fretzel
