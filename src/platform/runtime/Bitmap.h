#pragma once

#include "platform/runtime/Geometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QImage;

namespace fretzel {

/// A picture in memory. Copies are cheap: they share their pixels until one of them is drawn on.
/// All scaling and drawing is smoothed, and no side is ever less than one pixel.
class Bitmap {
public:
    /// The most pixels that `decode` accepts, and the longest side of any bitmap.
    static constexpr std::int64_t MAX_PIXELS = 50'000'000;
    static constexpr int MAX_SIDE = 16'384;

    /// A transparent bitmap.
    Bitmap(int width, int height);
    /// An opaque bitmap of one colour.
    Bitmap(int width, int height, Color color);
    explicit Bitmap(QImage image);

    /// The picture in a file's bytes, turned upright; none when they are no picture or too large a one.
    [[nodiscard]] static std::optional<Bitmap> decode(std::span<const std::uint8_t> bytes);
    [[nodiscard]] std::vector<std::uint8_t> encodePng() const;

    [[nodiscard]] int width() const;
    [[nodiscard]] int height() const;
    /// The pixel as 0xAARRGGBB.
    [[nodiscard]] std::uint32_t pixel(int x, int y) const;

    [[nodiscard]] Bitmap scaled(int width, int height) const;
    /// The same shape in one colour.
    [[nodiscard]] Bitmap tinted(Color color) const;
    /// The shape alone, in one colour and blurred, on a bitmap that is `radius` larger on every side.
    [[nodiscard]] Bitmap halo(Color color, int radius) const;
    /// The picture over its `halo`.
    [[nodiscard]] Bitmap withGlow(Color color, int radius) const;

    void draw(const Bitmap& source, Point at, double alpha = 1);
    void fillRect(Rect area, Color color, double alpha = 1, double cornerRadius = 0);
    void fillVerticalGradient(Color top, Color bottom);
    void fillCircle(Point center, double radius, Color color, double alpha = 1);
    /// Fills a circle with `pattern`, whose top left corner lies on this bitmap's.
    void fillCircle(Point center, double radius, const Bitmap& pattern);

    /// For the platform layer.
    [[nodiscard]] const QImage& image() const { return *_image; }

private:
    QImage& writable();

    std::shared_ptr<QImage> _image;
};

} // namespace fretzel
