/*
 * Describes how a texture covers a rectangle and cuts it into tiles. Slices and repeats are worked
 * out separately for each axis as spans, which `grid` then crosses into tiles. A colour yields no
 * tiles; `Image` passes it to the item as a fill.
 */
#include "platform/display/Skin.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace fretzel {
namespace {

/// A picture that would repeat more often than this along a side is repeated at a larger scale.
constexpr double MAX_REPEATS = 64;

/// A stretch of one axis of a texture, and where it is drawn.
struct Span {
    double sourceStart, sourceLength, start, length;
};
using Spans = std::vector<Span>;

// Inner edges lie on whole units, where neighbouring tiles leave no seam.

Spans slices(double sourceLength, double centerStart, double centerLength, double scale, double length) {
    const double head = centerStart;
    const double tail = sourceLength - centerStart - centerLength;
    // Shrinks both ends alike when they do not fit. With ends of 10 and a scale of 1, a length of
    // 100 gives 10, 80 and 10; a length of 12 lowers the scale to 0.6 and gives 6, 0 and 6.
    if (head + tail > 0)
        scale = std::min(scale, length / (head + tail));
    const double headEnd = std::round(head * scale);
    // Without a tail the middle runs to the exact length, even a fractional one.
    const double tailStart = tail > 0 ? std::max(headEnd, std::round(length - tail * scale)) : length;
    return {{0, head, 0, headEnd},
            {head, centerLength, headEnd, tailStart - headEnd},
            {head + centerLength, tail, tailStart, length - tailStart}};
}

Spans repetitions(double sourceLength, double scale, double length) {
    // The least step of 1 keeps the loop finite for an empty texture or a scale of 0. A source of
    // 10 over a length of 1000 would need 100 repeats, so the step grows to 16 and 63 tiles
    // suffice.
    const double step = std::max({1.0, std::round(sourceLength * scale), std::ceil(length / MAX_REPEATS)});
    Spans spans;
    for (int i = 0; i * step < length; ++i) {
        // The last repeat is cut off, not squeezed: a step of 10 over 25 draws 10, 10 and 5, the
        // last from half the source.
        const double drawn = std::min(step, length - i * step);
        spans.push_back({0, sourceLength * drawn / step, i * step, drawn});
    }
    return spans;
}

// Spans without length make no tile. That is how a centre as wide as the texture leaves three
// slices instead of nine.
Tiles grid(const Texture& texture, const Spans& columns, const Spans& rows) {
    Tiles tiles;
    for (const Span& row : rows)
        for (const Span& column : columns)
            if (row.length > 0 && column.length > 0)
                tiles.push_back({texture.subTexture({column.sourceStart, row.sourceStart, column.sourceLength,
                                                     row.sourceLength}),
                                 {column.start, row.start, column.length, row.length}});
    return tiles;
}

} // namespace

Skin Skin::flat(Color color, double alpha) {
    return {.color = color, .alpha = alpha};
}

Skin Skin::picture(TexturePtr texture, double scale) {
    // Read before the texture is moved away below; a null texture gives a natural size of 0.
    const Size size = texture ? texture->size() : Size{};
    return {.texture = std::move(texture),
            .scale = scale,
            .naturalSize = {size.width * scale, size.height * scale}};
}

Skin Skin::sliced(TexturePtr texture, Rect center, double scale) {
    Skin skin = picture(std::move(texture), scale);
    skin.sliceCenter = center;
    return skin;
}

Skin Skin::tiled(TexturePtr texture, double scale) {
    Skin skin = picture(std::move(texture), scale);
    skin.repeats = true;
    return skin;
}

Skin Skin::withNaturalSize(double width, double height) const {
    Skin skin = *this;
    skin.naturalSize = {width, height};
    return skin;
}

Skin Skin::withAlpha(double value) const {
    Skin skin = *this;
    skin.alpha = value;
    return skin;
}

// Slices take precedence over repeats. A plain picture is stretched to `size`, so its `scale`
// matters only for the natural size.
Tiles Skin::tilesFor(Size size) const {
    if (!texture)
        return {};
    if (sliceCenter)
        return grid(*texture, slices(texture->width(), sliceCenter->x, sliceCenter->width, scale, size.width),
                    slices(texture->height(), sliceCenter->y, sliceCenter->height, scale, size.height));
    if (repeats)
        return grid(*texture, repetitions(texture->width(), scale, size.width),
                    repetitions(texture->height(), scale, size.height));
    return {{texture, {0, 0, size.width, size.height}}};
}

} // namespace fretzel
