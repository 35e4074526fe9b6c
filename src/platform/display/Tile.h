#pragma once

#include "platform/display/Texture.h"

#include <vector>

namespace fretzel {

/// A texture stretched over a rectangle: what all pictures are drawn with.
struct Tile {
    /// Without a texture the tile draws nothing.
    TexturePtr texture;
    Rect area;
    /// Degrees clockwise about `pivot`, which is in the same coordinates as `area`.
    double rotation = 0;
    Point pivot;

    bool operator==(const Tile&) const = default;
};

using Tiles = std::vector<Tile>;

} // namespace fretzel
