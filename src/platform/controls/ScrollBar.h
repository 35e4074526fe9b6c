#pragma once

#include "platform/controls/Button.h"

namespace fretzel {

/// A thumb without a track, which shows what part of a scrolling container's content is in view.
class ScrollBar : public Control {
public:
    static constexpr std::string_view THUMB_STYLE = "scroll-bar-thumb";

    /// The thumb is as thick as its skin's natural size, and at least as long.
    ScrollBar(Direction direction, const Skin& thumb);

    /// Both are fractions of the content's length.
    void showRange(double start, double length);

protected:
    [[nodiscard]] Size measureContent() const override { return _thumb.naturalSize(); }
    void arrange() override;

private:
    Direction _direction;
    Button& _thumb;
    double _start = 0;
    double _length = 1;
};

} // namespace fretzel
