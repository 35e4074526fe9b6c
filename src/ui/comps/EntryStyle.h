#pragma once

#include "dictionary/Dictionary.h"
#include "platform/display/Skin.h"
#include "platform/display/TextFormat.h"
#include "ui/theme/FontFamily.h"

/// What the screens in front of the catalogue share, all of which draw straight onto the dark wood.
namespace fretzel::EntryStyle {

inline constexpr Color TEXT_COLOR = 0xF6EFE2;
/// Of lines and separators.
inline constexpr Color RULE_COLOR = 0xE0B070;

[[nodiscard]] inline TextFormat textFormat(double size, Color color = TEXT_COLOR) {
    return Dictionary::withEmbedFonts(
        {.font = FontFamily::ROPA_SANS, .size = size, .color = color, .align = TextAlign::Center});
}

/// `texture` as the icon of a button that is `buttonHeight` high.
[[nodiscard]] inline Skin buttonIcon(const TexturePtr& texture, double buttonHeight) {
    constexpr double HEIGHT_RATIO = 0.45;
    return Skin::picture(texture, texture ? buttonHeight * HEIGHT_RATIO / texture->height() : 1);
}

} // namespace fretzel::EntryStyle
