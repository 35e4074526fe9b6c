#pragma once

#include "platform/runtime/Geometry.h"

namespace fretzel {

/// Left or top, middle, right or bottom.
enum class Align { Start, Center, End };

/// Where a thing of `length` starts when it is aligned in a room of `room`.
[[nodiscard]] constexpr double alignedStart(Align align, double length, double room) {
    return align == Align::Start ? 0 : (room - length) / (align == Align::Center ? 2 : 1);
}

struct Padding {
    double top = 0;
    double right = 0;
    double bottom = 0;
    double left = 0;

    [[nodiscard]] static Padding all(double value) { return {value, value, value, value}; }
    [[nodiscard]] static Padding symmetric(double vertical, double horizontal) {
        return {vertical, horizontal, vertical, horizontal};
    }

    [[nodiscard]] Size around(Size content) const {
        return {content.width + left + right, content.height + top + bottom};
    }
    [[nodiscard]] Rect inside(Size outer) const {
        return {left, top, outer.width - left - right, outer.height - top - bottom};
    }
};

enum class Direction { Horizontal, Vertical };

/// Lines children up, each at its own size.
struct Layout {
    Direction direction = Direction::Vertical;
    Align horizontalAlign = Align::Start;
    Align verticalAlign = Align::Start;
    double gap = 0;

    [[nodiscard]] static Layout row(Align horizontal = Align::Start, Align vertical = Align::Center,
                                    double gap = 0) {
        return {Direction::Horizontal, horizontal, vertical, gap};
    }
    [[nodiscard]] static Layout column(Align horizontal = Align::Center, Align vertical = Align::Start,
                                       double gap = 0) {
        return {Direction::Vertical, horizontal, vertical, gap};
    }
};

} // namespace fretzel
