#pragma once

#include "platform/runtime/Geometry.h"

#include <string>

namespace fretzel {

enum class TextAlign { Left, Center, Right, Justify };

/// How a text is drawn.
struct TextFormat {
    /// A family of the font table in Fonts.cpp.
    std::string font;
    /// The height of the letters' em square, in stage units.
    double size = 12;
    Color color = 0x000000;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    TextAlign align = TextAlign::Left;
    /// Asks for the application's own face of the family rather than the device's, which covers more scripts.
    bool embedFonts = false;

    bool operator==(const TextFormat&) const = default;
};

} // namespace fretzel
