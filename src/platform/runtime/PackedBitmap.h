#pragma once

#include "platform/runtime/Bitmap.h"

namespace fretzel {

/// A bitmap put away without loss. Runs of one colour take next to no room, so flat art shrinks to a
/// fraction; a photograph stays as large as it was. Packing costs about as much as copying.
class PackedBitmap {
public:
    explicit PackedBitmap(const Bitmap& bitmap);

    [[nodiscard]] Bitmap unpack() const;
    /// Touches only the rows of `area`.
    [[nodiscard]] Bitmap unpack(const Rect& area) const;

private:
    /// A row is a series of stretches: a count, that many pixels, and how often the last of them repeats.
    using Row = std::vector<std::uint32_t>;

    std::vector<Row> _rows;
    int _width;
    bool _hasAlpha;
};

} // namespace fretzel
