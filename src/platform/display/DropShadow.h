#pragma once

#include "platform/display/Image.h"

namespace fretzel {

/// The soft shadow of a rectangle, to be put beneath it. It takes no room in a layout.
class DropShadow : public Image {
public:
    explicit DropShadow(const Rect& caster);
};

} // namespace fretzel
