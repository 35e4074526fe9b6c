/*
 * Describes a texture as a pixel rectangle on a shared page, with a density that turns its natural
 * units into page pixels.
 */
#include "platform/display/Texture.h"

#include "platform/display/TexturePage.h"

namespace fretzel {
namespace {
std::size_t pageCount = 0;
}

TexturePtr Texture::fromBitmap(Bitmap bitmap, double density) {
    ++pageCount;
    const Rect whole{0, 0, double(bitmap.width()), double(bitmap.height())};
    return std::make_shared<Texture>(std::make_shared<TexturePage>(std::move(bitmap)), whole, density);
}

Texture::Texture(std::shared_ptr<TexturePage> page, Rect region, double density)
    : _page(std::move(page)), _region(region), _density(density) {}

TexturePtr Texture::subTexture(const Rect& area) const {
    return std::make_shared<Texture>(_page, regionOf(area), _density);
}

Bitmap Texture::toBitmap() const {
    return _page->copy(_region);
}

Rect Texture::regionOf(const Rect& area) const {
    // With density 2 and a region starting at x 100, an area at x 10, 30 wide, covers 60 pixels
    // from x 120.
    return {_region.x + area.x * _density, _region.y + area.y * _density, area.width * _density,
            area.height * _density};
}

std::size_t Texture::pagesMade() {
    return pageCount;
}

} // namespace fretzel
