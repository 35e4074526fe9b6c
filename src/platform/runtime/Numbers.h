#pragma once

#include <algorithm>
#include <limits>

namespace fretzel {

/// `value` with its fraction cut towards zero. Unlike a cast it is defined for every value: not-a-number
/// gives 0, and what lies beyond the range of `int` gives its nearest end.
[[nodiscard]] constexpr int toInt(double value) {
    if (value != value)
        return 0;
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

} // namespace fretzel
