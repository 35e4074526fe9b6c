#pragma once

#include "platform/display/TextFormat.h"
#include "ui/theme/FontFamily.h"

/// The lettering that the tuning views share.
namespace fretzel::TuningText {

inline constexpr Color WHITE = 0xFFFFFF;

/// Bold and centred.
[[nodiscard]] inline TextFormat format(double size, Color color = WHITE,
                                       const char* font = FontFamily::ROPA_SANS) {
    return {.font = font, .size = size, .color = color, .bold = true, .align = TextAlign::Center};
}

} // namespace fretzel::TuningText
