/*
 * Builds a line of text as a row of one-character labels, because each label has a single colour.
 */
#include "ui/comps/MultiColorLabel.h"

#include "platform/controls/Label.h"
#include "platform/runtime/Text.h"

#include <stdexcept>

namespace fretzel {

MultiColorLabel::MultiColorLabel(std::string_view value, std::span<const Color> colors,
                                 const std::string& fontName, double fontSize, bool bold)
    : Container(Layout::row()) {
    // The loop counts colours, so a mismatch would lose characters or run past the text. Empty
    // text with no colours passes.
    if (colors.size() != Text::length(value))
        throw std::invalid_argument("String length and color vector MUST be at the same size!");
    for (std::size_t index = 0; index < colors.size(); ++index)
        add<Label>(Text::substring(value, index, 1), TextFormat{fontName, fontSize, colors[index], bold});
}

} // namespace fretzel
