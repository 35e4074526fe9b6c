#pragma once

#include "platform/display/Image.h"

namespace fretzel {

/// A rectangle of one colour.
class Quad : public Image {
public:
    Quad(double width, double height, Color color, double alpha = 1) : Image(Skin::flat(color, alpha)) {
        setSize(width, height);
    }
};

} // namespace fretzel
