#pragma once

#include "platform/display/TextFormat.h"

class QFont;

namespace fretzel {

/// The installed font that draws `format`. A glyph that it lacks comes from another font.
[[nodiscard]] QFont fontFor(const TextFormat& format);

} // namespace fretzel
