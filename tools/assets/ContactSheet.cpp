/*
 * Places the pictures in rows from left to right, then paints each one over its label. The layout
 * has to come first, since the sheet's height follows from where the last row ends. Cells and
 * pictures keep the same order, so one index finds both while painting.
 */
#include "assets/ContactSheet.h"

#include <QPainter>

namespace fretzel::assets {
namespace {

constexpr int SHEET_WIDTH = 1600;
constexpr int GAP = 10;
constexpr int LABEL_SIZE = 11;
constexpr int LABEL_HEIGHT = 30;
// Middle greys, on which both light and dark drawings show.
constexpr QRgb SHEET_COLOR = 0x55585E;
constexpr QRgb CELL_COLOR = 0x6B6E75;

struct Cell {
    QRect picture;
    QRect label;
    QString text;
};

// `bottom` is the lowest label edge so far, so a new row starts clear of the tallest cell above
// it. A cell is as wide as its picture or its text, whichever is wider, to keep neighbouring
// labels apart.
std::vector<Cell> layOut(const std::vector<Picture>& pictures, const QFontMetrics& metrics) {
    std::vector<Cell> cells;
    QPoint next(GAP, GAP);
    int bottom = 0;
    for (const Picture& picture : pictures) {
        // Back from pixels to SVG units: 400 x 200 pixels at density 2 take a 200 x 100 cell.
        const QSize size = picture.image.size() / picture.density;
        const QString text =
            QString("%1\n%2 x %3").arg(picture.name.section('/', -1)).arg(size.width()).arg(size.height());
        const int width = std::max(size.width(), metrics.size(0, text).width());
        if (next.x() + width > SHEET_WIDTH)
            next = {GAP, bottom + GAP};
        cells.push_back({{next, size}, {next.x(), next.y() + size.height(), width, LABEL_HEIGHT}, text});
        bottom = std::max(bottom, cells.back().label.bottom());
        next.rx() += width + GAP;
    }
    return cells;
}

} // namespace

QImage contactSheet(const std::vector<Picture>& pictures) {
    QFont font("Roboto Condensed");
    font.setPixelSize(LABEL_SIZE);
    const std::vector<Cell> cells = layOut(pictures, QFontMetrics(font));
    // Starts at full width and one gap high, so an empty list still gives a valid sheet.
    QRect bounds(0, 0, SHEET_WIDTH, GAP);
    for (const Cell& cell : cells)
        bounds |= cell.label;

    QImage sheet(bounds.size(), QImage::Format_RGB32);
    sheet.fill(QColor(SHEET_COLOR));
    QPainter painter(&sheet);
    painter.setFont(font);
    painter.setPen(Qt::white);
    for (size_t i = 0; i < cells.size(); ++i) {
        const QRect area = cells[i].picture;
        painter.fillRect(area, QColor(CELL_COLOR));
        painter.drawImage(
            area, pictures[i].image.scaled(area.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        painter.drawText(cells[i].label, cells[i].text);
    }
    return sheet;
}

} // namespace fretzel::assets
