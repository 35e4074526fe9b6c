/*
 * Plain value types for colours, points, sizes and rectangles, compared field by field.
 */
#pragma once

#include <cstdint>

namespace fretzel {

/// A colour as 0xRRGGBB.
using Color = std::uint32_t;

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    [[nodiscard]] double right() const { return x + width; }
    [[nodiscard]] double bottom() const { return y + height; }
    [[nodiscard]] Point center() const { return {x + width / 2, y + height / 2}; }
    // The left and top edges belong to the rectangle, the right and bottom ones do not: from x 10
    // with width 5, 10 is inside and 15 is not.
    [[nodiscard]] bool contains(Point point) const {
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }

    bool operator==(const Rect&) const = default;
};

} // namespace fretzel
