/*
 * Wraps a shared `QImage` and paints on it with Qt. Each constructor ends in the one that takes a
 * `QImage`, which settles the pixel format, so the rest deals with just two formats. The drawing
 * methods get their target from `writable`, which first parts it from other copies, while
 * `scaled`, `tinted`, `halo` and `withGlow` leave this bitmap alone and build a new one.
 */
#include "platform/runtime/Bitmap.h"

#include "platform/runtime/QtGeometry.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <algorithm>

namespace fretzel {
namespace {

constexpr auto TRANSLUCENT = QImage::Format_ARGB32_Premultiplied;
constexpr auto OPAQUE = QImage::Format_RGB32;

// A side of 0 or less becomes 1, and one of 20000 becomes 16384.
QSize boundedSize(int width, int height) {
    return {std::clamp(width, 1, Bitmap::MAX_SIDE), std::clamp(height, 1, Bitmap::MAX_SIDE)};
}

/// A painter for smooth shapes without outlines.
class ShapePainter : public QPainter {
public:
    ShapePainter(QImage& image, const QBrush& brush) : QPainter(&image) {
        setRenderHints(Antialiasing | SmoothPixmapTransform);
        setPen(Qt::NoPen);
        setBrush(brush);
    }
};

/// Replaces each of `count` values, `stride` apart, with the mean of those within `reach` of it.
void boxBlur(uchar* values, int count, qsizetype stride, int reach) {
    // `sums[i]` is the total of the first `i` values, so any window costs one subtraction, and the
    // values can be overwritten while later windows still need the old ones.
    std::vector<int> sums(count + 1);
    for (int i = 0; i < count; ++i)
        sums[i + 1] = sums[i] + values[i * stride];
    for (int i = 0; i < count; ++i) {
        const int sum = sums[std::min(i + reach + 1, count)] - sums[std::max(i - reach, 0)];
        // The divisor stays the same at the ends, so what lies outside counts as 0: with a reach
        // of 1, the values 0, 0, 90, 0, 0 become 0, 30, 30, 30, 0.
        values[i * stride] = static_cast<uchar>(sum / (2 * reach + 1));
    }
}

} // namespace

Bitmap::Bitmap(int width, int height) : Bitmap(QImage(boundedSize(width, height), TRANSLUCENT)) {
    _image->fill(Qt::transparent);
}

Bitmap::Bitmap(int width, int height, Color color) : Bitmap(QImage(boundedSize(width, height), OPAQUE)) {
    _image->fill(toQtColor(color));
}

Bitmap::Bitmap(QImage image) : _image(std::make_shared<QImage>(std::move(image))) {
    _image->convertTo(_image->hasAlphaChannel() ? TRANSLUCENT : OPAQUE);
}

std::optional<Bitmap> Bitmap::decode(std::span<const std::uint8_t> bytes) {
    // Refers to the caller's memory without copying it, which is enough because the reading ends
    // within this call.
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);

    // The size is asked for before the pixels are decoded, so an oversized picture is refused
    // without making room for it. One of 10000 by 6000 passes the limit on sides but not the one
    // on pixels. An unknown size counts as empty.
    const QSize size = reader.size();
    if (size.isEmpty() || std::max(size.width(), size.height()) > MAX_SIDE ||
        std::int64_t{size.width()} * size.height() > MAX_PIXELS)
        return std::nullopt;

    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return Bitmap(std::move(image));
}

std::vector<std::uint8_t> Bitmap::encodePng() const {
    QBuffer buffer;
    _image->save(&buffer, "PNG");
    return {buffer.data().begin(), buffer.data().end()};
}

int Bitmap::width() const {
    return _image->width();
}

int Bitmap::height() const {
    return _image->height();
}

std::uint32_t Bitmap::pixel(int x, int y) const {
    // The colour parts come back without the alpha that the translucent format multiplies into
    // them.
    return _image->pixelColor(x, y).rgba();
}

Bitmap Bitmap::scaled(int width, int height) const {
    return Bitmap(
        _image->scaled(boundedSize(width, height), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

Bitmap Bitmap::tinted(Color color) const {
    QImage result = _image->convertToFormat(TRANSLUCENT);
    QPainter painter(&result);
    // Takes the colour from the fill and scales its alpha by what is already there, so transparent
    // pixels stay transparent.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(result.rect(), toQtColor(color));
    // The painter has to let go of the image before it is moved away.
    painter.end();
    return Bitmap(std::move(result));
}

Bitmap Bitmap::halo(Color color, int radius) const {
    Bitmap padded(width() + 2 * radius, height() + 2 * radius);
    padded.draw(*this, {double(radius), double(radius)});

    // Two passes of a box blur come close enough to a Gaussian one.
    QImage alpha = padded.image().convertToFormat(QImage::Format_Alpha8);
    // The two reaches add up to `radius`, for instance 2 and 3 for 5, so the blur spreads no
    // further than the padding.
    for (const int reach : {radius / 2, radius - radius / 2}) {
        for (int y = 0; y < alpha.height(); ++y)
            boxBlur(alpha.scanLine(y), alpha.width(), 1, reach);
        // Down a column, neighbours are a whole scan line apart, which can be more bytes than the
        // width.
        for (int x = 0; x < alpha.width(); ++x)
            boxBlur(alpha.bits() + x, alpha.height(), alpha.bytesPerLine(), reach);
    }
    return Bitmap(std::move(alpha)).tinted(color);
}

Bitmap Bitmap::withGlow(Color color, int radius) const {
    Bitmap result = halo(color, radius);
    // The halo is larger by `radius` on each side, so this offset centres the picture on it.
    result.draw(*this, {double(radius), double(radius)});
    return result;
}

void Bitmap::draw(const Bitmap& source, Point at, double alpha) {
    ShapePainter painter(writable(), {});
    painter.setOpacity(alpha);
    painter.drawImage(toQt(at), source.image());
}

void Bitmap::fillRect(Rect area, Color color, double alpha, double cornerRadius) {
    // The painter is a temporary, so painting is finished when the statement ends.
    ShapePainter(writable(), toQtColor(color, alpha)).drawRoundedRect(toQt(area), cornerRadius, cornerRadius);
}

void Bitmap::fillVerticalGradient(Color top, Color bottom) {
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setStops({{0, toQtColor(top)}, {1, toQtColor(bottom)}});
    ShapePainter(writable(), gradient).drawRect(0, 0, width(), height());
}

void Bitmap::fillCircle(Point center, double radius, Color color, double alpha) {
    ShapePainter(writable(), toQtColor(color, alpha)).drawEllipse(toQt(center), radius, radius);
}

void Bitmap::fillCircle(Point center, double radius, const Bitmap& pattern) {
    ShapePainter(writable(), pattern.image()).drawEllipse(toQt(center), radius, radius);
}

QImage& Bitmap::writable() {
    // Pixels shared with another bitmap are copied first; otherwise drawing here would change that
    // one too.
    if (_image.use_count() > 1)
        _image = std::make_shared<QImage>(_image->copy());
    return *_image;
}

} // namespace fretzel
