#pragma once

#include "platform/controls/Container.h"
#include "ui/theme/FontFamily.h"

#include <span>

namespace fretzel {

/// One line of text in which every character has a colour of its own.
class MultiColorLabel : public Container {
public:
    /// Throws `std::invalid_argument` unless there are exactly as many colours as characters.
    MultiColorLabel(std::string_view value, std::span<const Color> colors,
                    const std::string& fontName = FontFamily::HELVETICA_NEUE_LT, double fontSize = 23,
                    bool bold = false);
};

} // namespace fretzel
