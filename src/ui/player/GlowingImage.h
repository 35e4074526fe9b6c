#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

#include <optional>

namespace fretzel {

/// A texture stretched over a fixed size, with a glow that reaches a little beyond it. The glow is painted
/// once, when the image is made.
class GlowingImage : public Sprite {
public:
    /// Without a colour there is no glow.
    GlowingImage(const TexturePtr& texture, Size size, std::optional<Color> glow);
};

} // namespace fretzel
