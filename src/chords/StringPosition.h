#pragma once

#include "core/Consts.h"

#include <array>

namespace fretzel {

/// A fret for each string, from the low E at index 0 to the high e at index 5; 0 is the open string.
using StringPosition = std::array<int, Consts::STRING_COUNT>;

/// The fret of a string that is not played.
inline constexpr int NOT_PLAYED = -1;

} // namespace fretzel
