/*
 * Run-length codes each row of a bitmap by itself, reading its pixels as 32-bit words, so that
 * unpacking can start at any row. Within a row the stretches have to be read from the left, so an
 * area is unpacked in full-width rows first and then cut to its columns.
 */
#include "platform/runtime/PackedBitmap.h"

#include "platform/runtime/QtGeometry.h"

#include <QImage>

#include <algorithm>

namespace fretzel {
namespace {

/// A shorter run saves less than the two counts of a stretch take.
constexpr int SHORTEST_RUN = 4;

// Appends stretches to `packed`. Runs that are too short join the literal pixels: A B B B B B C
// becomes 2 A B 4, then 1 C 0. Each stretch holds at least one pixel, which `unpackRow` needs for
// `stretch.back()`.
void packRow(std::span<const std::uint32_t> pixels, std::vector<std::uint32_t>& packed) {
    for (auto start = pixels.begin(); start != pixels.end();) {
        auto last = start; // The first pixel of the next run, or the last of the row.
        auto end = start;
        do {
            last = end;
            end = std::find_if(last, pixels.end(), [&](std::uint32_t pixel) { return pixel != *last; });
        } while (end - last < SHORTEST_RUN && end != pixels.end());

        packed.push_back(std::uint32_t(last + 1 - start));
        packed.insert(packed.end(), start, last + 1);
        packed.push_back(std::uint32_t(end - last - 1));
        start = end;
    }
}

void unpackRow(std::span<const std::uint32_t> packed, std::uint32_t* pixels) {
    while (!packed.empty()) {
        const auto stretch = packed.subspan(1, packed.front());
        pixels = std::ranges::copy(stretch, pixels).out;
        pixels = std::fill_n(pixels, packed[stretch.size() + 1], stretch.back());
        packed = packed.subspan(stretch.size() + 2);
    }
}

} // namespace

PackedBitmap::PackedBitmap(const Bitmap& bitmap)
    : _width(bitmap.width()), _hasAlpha(bitmap.image().hasAlphaChannel()) {
    Row row;
    for (int y = 0; y < bitmap.height(); ++y) {
        row.clear();
        packRow({reinterpret_cast<const std::uint32_t*>(bitmap.image().scanLine(y)), std::size_t(_width)},
                row);
        _rows.push_back(row); // A copy has no spare room.
    }
}

Bitmap PackedBitmap::unpack() const {
    return unpack({0, 0, double(_width), double(_rows.size())});
}

Bitmap PackedBitmap::unpack(const Rect& area) const {
    const QRect wanted = toQt(area).toAlignedRect();
    const QRect rows = QRect(0, wanted.y(), _width, wanted.height()) & QRect(0, 0, _width, int(_rows.size()));
    QImage band(rows.size(), _hasAlpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    for (int y = 0; y < rows.height(); ++y)
        unpackRow(_rows[std::size_t(rows.y() + y)], reinterpret_cast<std::uint32_t*>(band.scanLine(y)));
    // `band` begins at row `rows.y()`, so `wanted` is shifted up by that much. Where `wanted`
    // reaches partly beyond the bitmap, `copy` fills the outside with zero pixels.
    return Bitmap(wanted == rows ? band : band.copy(wanted.translated(0, -rows.y())));
}

} // namespace fretzel
