#pragma once

#include "dictionary/Dictionary.h"
#include "platform/display/TextFormat.h"
#include "ui/theme/FontFamily.h"

/// How the catalogue and its popups write.
namespace fretzel::MarketText {

// On a white ground.
inline constexpr Color INK = 0x1A1A1A;
inline constexpr Color MUTED = 0x66666B;
// On the wood, the ribbon and the black panels.
inline constexpr Color CREAM = 0xF6EFE2;
inline constexpr Color WHITE = 0xFFFFFF;

[[nodiscard]] inline TextFormat format(double size, Color color, TextAlign align = TextAlign::Left) {
    return Dictionary::withEmbedFonts(
        {.font = FontFamily::ROPA_SANS, .size = size, .color = color, .align = align});
}

} // namespace fretzel::MarketText
