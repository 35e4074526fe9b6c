#pragma once

#include "platform/display/TextFormat.h"

/// The lettering that the tuning views share.
namespace fretzel::TuningText {

inline constexpr char FONT[] = "RopaSans";
inline constexpr char PLAIN_FONT[] = "HelveticaNeueLt";
inline constexpr Color WHITE = 0xFFFFFF;

/// Bold and centred.
[[nodiscard]] inline TextFormat format(double size, Color color = WHITE, const char* font = FONT) {
    return {.font = font, .size = size, .color = color, .bold = true, .align = TextAlign::Center};
}

} // namespace fretzel::TuningText
