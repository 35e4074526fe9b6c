#pragma once

#include "context/AppContext.h"
#include "core/Consts.h"
#include "platform/runtime/Numbers.h"

/// The six rows that the note lane and the fingering diagram share. Rows count from the top. A string's `key`
/// counts from the high e, as in `GRPElement`.
namespace fretzel::StringRows {

inline constexpr int COUNT = Consts::STRING_COUNT;
inline constexpr int HIGH_E = 0;
inline constexpr int LOW_E = COUNT - 1;

/// The key of the string in a row: the high e lies on top unless the player is left-handed.
[[nodiscard]] inline int keyIn(int row) {
    return AppContext::leftPlayer() ? LOW_E - row : row;
}

[[nodiscard]] inline int rowOf(int key) {
    return keyIn(key);
}

/// Where a string's fret is found in a `StringPosition`.
[[nodiscard]] constexpr int positionOf(int key) {
    return LOW_E - key;
}

/// The distance between rows in a band of `height`.
[[nodiscard]] constexpr int pitch(double height) {
    return toInt(height / COUNT);
}

/// The top of a row's string in a band of `height`.
[[nodiscard]] constexpr double top(int row, double height) {
    constexpr int TOP_MARGIN = 20;
    return pitch(height) * row + TOP_MARGIN;
}

} // namespace fretzel::StringRows
