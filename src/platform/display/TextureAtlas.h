#pragma once

#include "platform/display/Texture.h"
#include "platform/runtime/XmlElement.h"

#include <map>
#include <string>

namespace fretzel {

using NamedTextures = std::map<std::string, TexturePtr, std::less<>>;

/// Named textures that share one page.
class TextureAtlas {
public:
    /// `list` holds an element `<texture name x y width height [density]>` for each region of `page`.
    TextureAtlas(Bitmap page, const XmlElement& list);

    /// Null when there is no texture of that name.
    [[nodiscard]] TexturePtr getTexture(std::string_view name) const;
    [[nodiscard]] const NamedTextures& textures() const { return _textures; }

private:
    NamedTextures _textures;
};

} // namespace fretzel
