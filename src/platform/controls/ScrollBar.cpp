/*
 * Turns the visible part of some content, given as fractions, into the bounds of a thumb along one
 * axis. The bar takes no touches.
 */
#include "platform/controls/ScrollBar.h"

namespace fretzel {

ScrollBar::ScrollBar(Direction direction, const Skin& thumb)
    : _direction(direction), _thumb(add<Button>("", THUMB_STYLE)) {
    _thumb.setSkin({Button::State::Up}, thumb);
    setTouchable(false);
}

void ScrollBar::showRange(double start, double length) {
    _start = start;
    change(_length, length);
}

void ScrollBar::arrange() {
    const Rect area = contentArea();
    const bool vertical = _direction == Direction::Vertical;
    const double room = vertical ? area.height : area.width;
    const double least = vertical ? _thumb.naturalSize().height : _thumb.naturalSize().width;
    const double length = std::max(least, room * _length);
    // The start is scaled to the way the thumb can travel, so that it reaches the end even at its
    // least length. In a room of 200, a start of 0.375 and a length of 0.25 give a thumb of 50 at
    // 75. A length of 1 would divide by zero.
    const double start = _length < 1 ? (room - length) * std::clamp(_start / (1 - _length), 0.0, 1.0) : 0;
    _thumb.setBounds(vertical ? Rect{area.x, area.y + start, area.width, length}
                              : Rect{area.x + start, area.y, length, area.height});
}

} // namespace fretzel
