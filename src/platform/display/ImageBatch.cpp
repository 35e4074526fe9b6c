/*
 * Writes straight into the item's tile list, so refilling it needs no arranging.
 */
#include "platform/display/ImageBatch.h"

#include "platform/display/DisplayItem.h"

namespace fretzel {

void ImageBatch::clear() {
    // `editTiles` causes a redraw, which an empty batch can do without.
    if (!tiles().empty())
        item().editTiles().clear();
}

void ImageBatch::add(std::span<const Tile> tiles, Point offset) {
    if (tiles.empty())
        return;
    Tiles& batch = item().editTiles();
    for (const Tile& tile : tiles) {
        Tile& added = batch.emplace_back(tile);
        added.area.x += offset.x;
        added.area.y += offset.y;
        // Moves with the area, so the pivot keeps its place relative to the tile.
        added.pivot = {tile.pivot.x + offset.x, tile.pivot.y + offset.y};
    }
}

const Tiles& ImageBatch::tiles() const {
    return item().tiles();
}

} // namespace fretzel
