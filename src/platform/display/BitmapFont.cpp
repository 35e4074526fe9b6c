/*
 * Reads a font descriptor into a map from code point to glyph, and sets text as textured tiles
 * from it. The glyphs keep the descriptor's units, and write() scales them by the wanted size over
 * _size, so one font serves different sizes. writeCentered() shifts what write() has laid out.
 */
#include "platform/display/BitmapFont.h"

#include "platform/runtime/Numbers.h"
#include "platform/runtime/QtGeometry.h"

#include <QString>

namespace fretzel {

BitmapFont::BitmapFont(const TexturePtr& page, const XmlElement& descriptor) {
    const XmlElement* info = descriptor.child("info");
    const XmlElement* chars = descriptor.child("chars");
    // Without both elements the font stays empty, and write() answers no tiles.
    if (!info || !chars)
        return;
    _size = info->number("size", 1);
    for (const XmlElement& entry : chars->children) {
        const double width = entry.number("width");
        const double height = entry.number("height");
        _glyphs[toInt(entry.number("id"))] = {
            page->subTexture({entry.number("x"), entry.number("y"), width, height}),
            {entry.number("xoffset"), entry.number("yoffset"), width, height},
            entry.number("xadvance")};
    }
}

Tiles BitmapFont::write(std::string_view text, double size) const {
    const double scale = size / _size;
    Tiles tiles;
    double pen = 0;
    for (const char32_t character : QString::fromUtf8(text.data(), std::ssize(text)).toUcs4()) {
        const auto found = _glyphs.find(character);
        if (found == _glyphs.end())
            continue;
        const auto& [texture, area, advance] = found->second;
        // The pen moves in unscaled units and is scaled only here: with _size 32 and size 16, a
        // pen at 20 and an offset of 2 give x = 11.
        tiles.push_back(
            {texture, {(pen + area.x) * scale, area.y * scale, area.width * scale, area.height * scale}});
        pen += advance;
    }
    return tiles;
}

Tiles BitmapFont::writeCentered(std::string_view text, double size, const Rect& box) const {
    Tiles tiles = write(text, size);
    // Uniting a null rectangle with another gives the other, so the origin does not count as ink.
    // Measuring the tiles instead of the pen leaves out the advance after the last glyph.
    QRectF ink;
    for (const Tile& tile : tiles)
        ink |= toQt(tile.area);
    for (Tile& tile : tiles) {
        tile.area.x += box.center().x - ink.center().x();
        tile.area.y += box.center().y - ink.center().y();
    }
    return tiles;
}

} // namespace fretzel
