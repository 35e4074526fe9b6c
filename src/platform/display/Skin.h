#pragma once

#include "platform/display/Tile.h"

#include <optional>

namespace fretzel {

/// How to cover a rectangle of any size: with a colour, a picture, its slices or its repeats.
/// A default skin, and one whose texture is missing, shows nothing.
struct Skin {
    [[nodiscard]] static Skin flat(Color color, double alpha = 1);
    /// The texture stretched. Its natural size is the texture's times `scale`.
    [[nodiscard]] static Skin picture(TexturePtr texture, double scale = 1);
    /// The corners around `center` keep their size, times `scale`; the edges and the centre stretch.
    /// A centre as wide or as high as the texture makes three slices.
    [[nodiscard]] static Skin sliced(TexturePtr texture, Rect center, double scale = 1);
    /// The texture repeated, at its size times `scale`.
    [[nodiscard]] static Skin tiled(TexturePtr texture, double scale = 1);

    [[nodiscard]] Skin withNaturalSize(double width, double height) const;
    [[nodiscard]] Skin withAlpha(double value) const;

    /// The tiles that cover a rectangle of `size` at the origin.
    [[nodiscard]] Tiles tilesFor(Size size) const;

    bool operator==(const Skin&) const = default;

    std::optional<Color> color;
    TexturePtr texture;
    std::optional<Rect> sliceCenter;
    bool repeats = false;
    double scale = 1;
    double alpha = 1;
    Size naturalSize;
};

} // namespace fretzel
