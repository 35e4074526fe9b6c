#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Tile.h"

#include <span>

namespace fretzel {

/// Many tiles as one display object, cheap enough to empty and refill on every frame.
/// Tiles of one atlas are drawn in one batch. It has no natural size.
class ImageBatch : public DisplayObject {
public:
    ImageBatch() = default;

    void clear();
    /// Adds `tiles`, moved by `offset`, on top of those already there.
    void add(std::span<const Tile> tiles, Point offset = {});
    [[nodiscard]] const Tiles& tiles() const;
};

} // namespace fretzel
