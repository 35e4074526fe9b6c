/*
 * Packs pictures into one page and writes it as a PNG with an XML list of where each one lies.
 * layOut() places the pictures for one page size, pack() chooses among such layouts or takes a
 * given size, and compose() paints the result. Placement goes by height, but regions keep the
 * order of the pictures, and the painting and the list rely on that shared index.
 */
#include "assets/Atlas.h"

#include "assets/Failure.h"
#include "assets/Files.h"

#include <QFileInfo>

#include <algorithm>
#include <numeric>
#include <optional>

namespace fretzel::assets {
namespace {

// Turns a picture into its cell and back: with a padding of 2, a picture of 10 x 10 takes a cell
// of 14 x 14.
constexpr QMargins MARGINS(Atlas::PADDING, Atlas::PADDING, Atlas::PADDING, Atlas::PADDING);

struct Layout {
    // Covers the cells with their padding, whereas the regions hold the bare pictures.
    QRect bounds;
    std::vector<QRect> regions;

    /// Less is better: the area, with a preference for square pages.
    qint64 cost() const {
        const qint64 longer = std::max(bounds.width(), bounds.height());
        // A page of 128 x 128 costs 32768 + 16384 = 49152, one of 256 x 64 with the same area
        // 32768 + 65536 = 98304.
        return 2 * qint64(bounds.width()) * bounds.height() + longer * longer;
    }
};

/// The highest place for a cell, given how far down each column is filled. Only places where the filling
/// steps are tried.
std::optional<QRect> highestPlace(const std::vector<int>& filled, int pageHeight, QSize cell) {
    std::optional<QRect> best;
    for (int x = 0; x + cell.width() <= std::ssize(filled); ++x) {
        // With columns filled to 5, 5, 0, 0, only x = 0 and x = 2 are tried.
        if (x > 0 && filled[x] == filled[x - 1])
            continue;
        // The cell must clear the deepest column it spans, so gaps above shallower ones are lost.
        // The strict comparison below keeps the leftmost of equally high places.
        const int y = *std::max_element(filled.begin() + x, filled.begin() + x + cell.width());
        if (y + cell.height() <= pageHeight && (!best || y < best->y()))
            best = QRect({x, y}, cell);
    }
    return best;
}

std::optional<Layout> layOut(const std::vector<Picture>& pictures, QSize pageSize) {
    std::vector<size_t> tallestFirst(pictures.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    // Sorts indices, not pictures. Being stable, it keeps pictures of equal height in the order
    // given, so the same input gives the same page.
    std::ranges::stable_sort(tallestFirst, std::greater(),
                             [&](size_t i) { return pictures[i].image.height(); });

    Layout layout{{}, std::vector<QRect>(pictures.size())};
    std::vector<int> filled(pageSize.width());
    for (const size_t i : tallestFirst) {
        const auto cell = highestPlace(filled, pageSize.height(), pictures[i].image.size().grownBy(MARGINS));
        if (!cell)
            return std::nullopt;
        std::fill_n(filled.begin() + cell->x(), cell->width(), cell->y() + cell->height());
        // The first cell lands at 0, 0, so the bounds start at the corner and their size alone can
        // serve as the page size.
        layout.bounds |= *cell;
        layout.regions[i] = *cell - MARGINS;
    }
    return layout;
}

void copyExtruded(const QImage& image, QRect region, QImage& page) {
    for (int y = -Atlas::PADDING; y < image.height() + Atlas::PADDING; ++y) {
        // Rows outside the picture read its nearest edge row: y = -2 and y = -1 both read row 0.
        // The cast needs pictures with 32 bits per pixel.
        const auto* from =
            reinterpret_cast<const QRgb*>(image.scanLine(std::clamp(y, 0, image.height() - 1)));
        // Points at the region's left edge, so a negative x reaches into the padding. The cell
        // reserved that room, which keeps the writes on the page and off the neighbours.
        auto* to = reinterpret_cast<QRgb*>(page.scanLine(region.y() + y)) + region.x();
        for (int x = -Atlas::PADDING; x < image.width() + Atlas::PADDING; ++x)
            to[x] = from[std::clamp(x, 0, image.width() - 1)];
    }
}

Atlas compose(const std::vector<Picture>& pictures, const Layout& layout, QSize pageSize) {
    Atlas atlas{QImage(pageSize, QImage::Format_ARGB32), layout.regions};
    // A new QImage holds undefined pixels, and the gaps between cells are never painted.
    atlas.page.fill(Qt::transparent);
    for (size_t i = 0; i < pictures.size(); ++i)
        copyExtruded(pictures[i].image, atlas.regions[i], atlas.page);
    return atlas;
}

} // namespace

Atlas pack(const std::vector<Picture>& pictures) {
    constexpr int WIDTH_STEP = 128;
    std::optional<Layout> best;
    // Tries widths from 128 to 4096 at full height, since the page is cut to its bounds
    // afterwards. A width that fails is skipped, because a wider page may still fit, and on equal
    // cost the narrower one stays.
    for (int width = WIDTH_STEP; width <= Atlas::MAX_SIDE; width += WIDTH_STEP)
        if (const auto layout = layOut(pictures, {width, Atlas::MAX_SIDE});
            layout && (!best || layout->cost() < best->cost()))
            best = layout;
    if (!best)
        fail(QString("the pictures do not fit into %1 x %1 pixels").arg(Atlas::MAX_SIDE));

    return compose(pictures, *best, best->bounds.size());
}

Atlas pack(const std::vector<Picture>& pictures, QSize pageSize) {
    const auto layout = layOut(pictures, pageSize);
    if (!layout)
        fail(QString("the pictures do not fit into %1 x %2 pixels")
                 .arg(pageSize.width())
                 .arg(pageSize.height()));
    // Keeps the size asked for, even where the pictures fill less of it.
    return compose(pictures, *layout, pageSize);
}

void writeAtlas(const std::vector<Picture>& pictures, const QString& basePath) {
    const Atlas atlas = pack(pictures);
    // Names the image without its folder, as both files are written side by side.
    QString list = QString("<atlas image=\"%1.png\">\n").arg(QFileInfo(basePath).fileName());
    for (size_t i = 0; i < pictures.size(); ++i) {
        const QRect region = atlas.regions[i];
        list += QString(R"(  <texture name="%1" x="%2" y="%3" width="%4" height="%5" density="%6"/>)")
                    .arg(pictures[i].name.toHtmlEscaped())
                    .arg(region.x())
                    .arg(region.y())
                    .arg(region.width())
                    .arg(region.height())
                    .arg(pictures[i].density) +
                '\n';
    }
    writeImage(basePath + ".png", atlas.page);
    writeFile(basePath + ".xml", (list + "</atlas>\n").toUtf8());
}

} // namespace fretzel::assets
