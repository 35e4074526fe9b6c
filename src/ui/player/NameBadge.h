#pragma once

#include "platform/controls/Label.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

namespace fretzel {

/// A picture that carries a string's name in white.
class NameBadge : public Sprite {
public:
    enum class Shape { Pick, Flag, Circle };

    /// The width follows from the picture's proportions.
    NameBadge(Shape shape, TexturePtr picture, double height);

    void setStringName(const std::string& name);

private:
    Shape _shape;
    Label& _label;
};

} // namespace fretzel
