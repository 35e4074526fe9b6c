/*
 * Draws the shadow as one small blurred texture, built on first use and shared by all shadows,
 * whose slices stretch to fit.
 */
#include "platform/display/DropShadow.h"

namespace fretzel {
namespace {

constexpr int BLUR = 16;
constexpr double DROP = 6;
constexpr double OPACITY = 0.55;

Skin shadowSkin() {
    constexpr int CORE = 2 * BLUR + 2;
    static const TexturePtr texture = Texture::fromBitmap(Bitmap(CORE, CORE, 0x000000).halo(0x000000, BLUR));
    return Skin::sliced(texture, {2 * BLUR, 2 * BLUR, 2, 2}).withAlpha(OPACITY);
}

} // namespace

DropShadow::DropShadow(const Rect& caster) : Image(shadowSkin()) {
    setIncludeInLayout(false);
    // A caster at {20, 20} of 100 by 50 gives a shadow at {4, 10} of 132 by 82.
    setBounds({caster.x - BLUR, caster.y - BLUR + DROP, caster.width + 2 * BLUR, caster.height + 2 * BLUR});
}

} // namespace fretzel
