/*
 * Cuts one page into named regions, as an XML list tells, and looks them up by name.
 */
#include "platform/display/TextureAtlas.h"

namespace fretzel {

TextureAtlas::TextureAtlas(Bitmap page, const XmlElement& list) {
    const TexturePtr whole = Texture::fromBitmap(std::move(page));
    for (const XmlElement& entry : list.children) {
        const Rect region{entry.number("x"), entry.number("y"), entry.number("width"),
                          entry.number("height")};
        // A repeated name keeps the last entry. At density 2, a region 80 pixels wide is 40 units
        // wide.
        _textures[entry.attribute("name")] =
            std::make_shared<Texture>(whole->page(), region, entry.number("density", 1));
    }
}

TexturePtr TextureAtlas::getTexture(std::string_view name) const {
    const auto found = _textures.find(name);
    return found == _textures.end() ? nullptr : found->second;
}

} // namespace fretzel
