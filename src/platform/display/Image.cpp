/*
 * Holds one skin and rebuilds the item's fill and tiles from it each time the object is arranged.
 */
#include "platform/display/Image.h"

#include "platform/display/DisplayItem.h"

namespace fretzel {

Image::Image(TexturePtr texture) : _skin(Skin::picture(std::move(texture))) {}

Image::Image(const Skin& skin) {
    setSkin(skin);
}

void Image::setTexture(TexturePtr texture) {
    // A sliced or repeated skin that already uses this texture therefore stays as it is.
    if (texture == _skin.texture)
        return;
    _skin = Skin::picture(std::move(texture));
    invalidate();
}

void Image::setSkin(const Skin& skin) {
    if (skin == _skin)
        return;
    _skin = skin;
    setAlpha(skin.alpha);
    invalidate();
}

Image& Image::scaleBy(double factor) {
    setSize(naturalSize().width * factor, naturalSize().height * factor);
    return *this;
}

Image& Image::scaleToWidth(double width) {
    // A natural 200 by 100 at width 50 gets height 25. An empty image divides 0 by 0, and
    // `setSize` turns the NaN into 0.
    setSize(width, naturalSize().height * width / naturalSize().width);
    return *this;
}

Image& Image::scaleToHeight(double height) {
    setSize(naturalSize().width * height / naturalSize().height, height);
    return *this;
}

void Image::arrange() {
    item().setFill(_skin.color);
    item().editTiles() = _skin.tilesFor(size());
}

} // namespace fretzel
