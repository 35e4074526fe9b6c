/*
 * Stacks a stretched texture on an optional halo made from its own shape. The halo is added first,
 * so it lies behind.
 */
#include "ui/player/GlowingImage.h"

#include "platform/display/Image.h"
#include "platform/runtime/Numbers.h"

namespace fretzel {
namespace {

constexpr int GLOW_RADIUS = 7;

} // namespace

GlowingImage::GlowingImage(const TexturePtr& texture, Size size, std::optional<Color> glow) {
    setSize(size.width, size.height);
    if (glow) {
        const Bitmap shape = texture->toBitmap().scaled(toInt(size.width), toInt(size.height));
        // The halo needs a margin on every side: around a 100 by 4 image it measures 114 by 18 and
        // starts at -7, -7.
        add<Image>(Texture::fromBitmap(shape.halo(*glow, GLOW_RADIUS)))
            .setBounds(
                {-GLOW_RADIUS, -GLOW_RADIUS, size.width + 2 * GLOW_RADIUS, size.height + 2 * GLOW_RADIUS});
    }
    add<Image>(texture).setSize(size.width, size.height);
}

} // namespace fretzel
