#pragma once

#include "platform/runtime/Geometry.h"

namespace fretzel {

/// Where things lie on the picture of the guitar's head. A peg has the number of its string's position in the
/// tuning order, so one picture serves both hands.
class HeadLayout {
public:
    /// The picture's height in the units of its drawing.
    static constexpr double DRAWING_HEIGHT = 233;

    /// `head` is the picture's place in the panel, in whose coordinates all answers are given.
    explicit HeadLayout(const Rect& head) : _head(head) {}

    [[nodiscard]] const Rect& head() const { return _head; }
    /// A length of the drawing.
    [[nodiscard]] double scaled(double units) const { return units * _head.height / DRAWING_HEIGHT; }

    [[nodiscard]] static bool isOnTop(int peg) { return peg < PEGS_TO_A_SIDE; }
    /// The middle of the peg's button, and a point that lies `units` further from the head.
    [[nodiscard]] Point button(int peg, double units = 0) const;
    /// The x of the middle peg of either side.
    [[nodiscard]] double middlePegX() const { return button(1).x; }
    /// The square of the flag on the string's post.
    [[nodiscard]] Rect flag(int peg) const;
    /// Where the string crosses the nut.
    [[nodiscard]] Point entry(int peg) const;

private:
    static constexpr int PEGS_TO_A_SIDE = 3;

    [[nodiscard]] Point at(double x, double y) const { return {_head.x + scaled(x), _head.y + scaled(y)}; }

    Rect _head;
};

} // namespace fretzel
