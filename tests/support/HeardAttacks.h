#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace fretzel::test {

/// Every attack that a fresh attack detector hears in `samples`, taken at `rate` Hz and fed `block` samples
/// at a time: the position of each, as the detector places it.
std::vector<std::uint64_t> heardAttacks(std::span<const float> samples, double rate, std::size_t block);

} // namespace fretzel::test
