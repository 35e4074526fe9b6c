/*
 * Compares the FFT with the directly computed Fourier sum on random signals from a fixed seed, so
 * that a failure can be repeated.
 */
#include "core/FFT.h"

#include <gtest/gtest.h>

#include <complex>
#include <numbers>
#include <random>

namespace fretzel::test {
namespace {

TEST(FFT, AgreesWithTheDefinitionAtEverySize) {
    std::mt19937 random(1);
    std::uniform_real_distribution<double> sample(-1, 1);
    FFT fft;
    // The largest size comes first, so that the same object must then shrink and grow again.
    for (const unsigned logN : {13, 0, 1, 2, 3, 4, 7}) {
        const std::size_t size = 1U << logN;
        std::vector<std::complex<double>> signal(size);
        std::vector<double> re;
        std::vector<double> im;
        for (auto& value : signal)
            value = {re.emplace_back(sample(random)), im.emplace_back(sample(random))};
        fft.init(logN);
        fft.run(re, im);

        // Above 128 points only every 97th bin is summed, 85 of 8192, as each costs a full pass.
        for (std::size_t k = 0; k<size; k += size> 128 ? 97 : 1) {
            std::complex<double> expected;
            for (std::size_t n = 0; n < size; ++n)
                expected += signal[n] * std::polar(1.0, -2 * std::numbers::pi * (n * k % size) / size);
            ASSERT_LT(std::abs(std::complex(re[k], im[k]) - expected), 1e-9) << "bin " << k << " of " << size;
        }
    }
}

} // namespace
} // namespace fretzel::test
