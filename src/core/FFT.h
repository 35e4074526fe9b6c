#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace fretzel {

/// The forward Fourier transform: radix 2, decimation in frequency, in place and unscaled.
class FFT {
public:
    /// Sizes the transform for 2^logN points and builds its tables.
    void init(unsigned logN);

    /// Transforms the complex signal in `re` and `im`, two separate vectors of 2^logN values, both in natural
    /// order before and after. Never allocates.
    void run(std::span<double> re, std::span<double> im) const;

private:
    void buildTwiddles();
    void buildBitReversal(unsigned logN);

    std::size_t _size = 0;
    /// The stage whose partners lie `half` apart has its twiddles at [half, 2 × half).
    std::vector<double> _twiddleRe;
    std::vector<double> _twiddleIm;
    std::vector<std::uint32_t> _bitRevFrom;
    std::vector<std::uint32_t> _bitRevTo;
};

} // namespace fretzel
