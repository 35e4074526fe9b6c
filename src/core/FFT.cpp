#include "core/FFT.h"

#include <cassert>
#include <cmath>
#include <numbers>
#include <type_traits>
#include <utility>

namespace fretzel {
namespace {

std::uint32_t bitReverse(std::uint32_t index, unsigned bits) {
    std::uint32_t reversed = 0;
    for (unsigned bit = 0; bit < bits; ++bit, index >>= 1)
        reversed = reversed << 1 | (index & 1);
    return reversed;
}

template <std::size_t Value>
using Fixed = std::integral_constant<std::size_t, Value>;

/// The butterflies of one stage. `half` is a number, or a `Fixed` one, which unrolls the inner loop.
void runStage(double* __restrict re, double* __restrict im, std::size_t size, auto half,
              const double* __restrict twiddleRe, const double* __restrict twiddleIm) {
    for (std::size_t group = 0; group < size; group += 2 * half) {
        for (std::size_t k = 0; k < half; ++k) {
            const std::size_t i = group + k;
            const std::size_t j = i + half;
            const double differenceRe = re[i] - re[j];
            const double differenceIm = im[i] - im[j];
            re[i] += re[j];
            im[i] += im[j];
            re[j] = differenceRe * twiddleRe[k] - differenceIm * twiddleIm[k];
            im[j] = differenceRe * twiddleIm[k] + differenceIm * twiddleRe[k];
        }
    }
}

} // namespace

void FFT::init(unsigned logN) {
    _size = std::size_t{1} << logN;
    buildTwiddles();
    buildBitReversal(logN);
}

// Every group of a stage uses the same twiddles. With the recurrence taken out of the butterfly loop, no
// butterfly waits for the one before it and the compiler can vectorise them.
void FFT::buildTwiddles() {
    _twiddleRe.assign(_size, 1);
    _twiddleIm.assign(_size, 0);
    for (std::size_t half = _size / 2; half > 1; half /= 2) {
        const double angle = -std::numbers::pi / static_cast<double>(half);
        const double cosine = std::cos(angle);
        const double sine = std::sin(angle);
        for (std::size_t k = half + 1; k < 2 * half; ++k) {
            _twiddleRe[k] = _twiddleRe[k - 1] * cosine - _twiddleIm[k - 1] * sine;
            _twiddleIm[k] = _twiddleRe[k - 1] * sine + _twiddleIm[k - 1] * cosine;
        }
    }
}

void FFT::buildBitReversal(unsigned logN) {
    _bitRevFrom.clear();
    _bitRevTo.clear();
    for (std::uint32_t index = 0; index < _size; ++index) {
        if (const std::uint32_t reversed = bitReverse(index, logN); reversed > index) {
            _bitRevFrom.push_back(index);
            _bitRevTo.push_back(reversed);
        }
    }
}

void FFT::run(std::span<double> re, std::span<double> im) const {
    assert(re.size() == _size && im.size() == _size);
    const auto stage = [&](auto half) {
        if (half < _size)
            runStage(re.data(), im.data(), _size, half, &_twiddleRe[half], &_twiddleIm[half]);
    };
    for (std::size_t half = _size / 2; half > 4; half /= 2)
        stage(half);
    // The groups of the last stages are so short that starting a loop would cost more than running it.
    stage(Fixed<4>{});
    stage(Fixed<2>{});
    stage(Fixed<1>{});

    for (std::size_t pair = 0; pair < _bitRevFrom.size(); ++pair) {
        std::swap(re[_bitRevFrom[pair]], re[_bitRevTo[pair]]);
        std::swap(im[_bitRevFrom[pair]], im[_bitRevTo[pair]]);
    }
}

} // namespace fretzel
