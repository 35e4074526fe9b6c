#pragma once

#include "platform/display/Tile.h"
#include "platform/runtime/XmlElement.h"

#include <map>

namespace fretzel {

/// A font whose glyphs are regions of one texture, so that any number of texts are drawn in one batch.
class BitmapFont {
public:
    /// `descriptor` is in the BMFont XML form.
    BitmapFont(const TexturePtr& page, const XmlElement& descriptor);

    /// One line of `text` at `size`, with the top left corner of the line at the origin.
    /// Characters without a glyph are left out.
    [[nodiscard]] Tiles write(std::string_view text, double size) const;
    /// The same, moved so that the ink lies in the middle of `box`.
    [[nodiscard]] Tiles writeCentered(std::string_view text, double size, const Rect& box) const;

private:
    struct Glyph {
        TexturePtr texture;
        Rect area;
        double advance;
    };

    std::map<char32_t, Glyph> _glyphs;
    double _size = 1;
};

} // namespace fretzel
