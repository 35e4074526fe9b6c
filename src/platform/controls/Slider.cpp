/*
 * Turns touches into a stepped value and lays out the two tracks and the thumb from it. A touch
 * goes to follow(), which stores a new value through change() and then dispatches it. arrange()
 * works only from the stored value, so what is drawn cannot drift from what value() answers.
 */
#include "platform/controls/Slider.h"

#include <cmath>

namespace fretzel {

Slider::Slider(double minimum, double maximum, double step, double value)
    : _minimum(minimum),
      _maximum(maximum),
      _step(step),
      _value(std::clamp(value, minimum, maximum)),
      _minimumTrack(add<Button>("", MINIMUM_TRACK_STYLE)),
      _maximumTrack(add<Button>("", MAXIMUM_TRACK_STYLE)),
      _thumb(add<Button>("", THUMB_STYLE)) {
    for (const auto& part : children())
        part->setTouchable(false);
    onTouch(this, [this](const Touch& touch) { follow(touch); });
}

Size Slider::measureContent() const {
    return {_maximumTrack.naturalSize().width, std::max(_thumb.height(), _maximumTrack.height())};
}

void Slider::arrange() {
    const double share = (_value - _minimum) / (_maximum - _minimum);
    // The thumb's centre stays half a thumb away from either end: at width 200 with a thumb of 40,
    // a share of 0.25 gives 20 + 0.25 * 160 = 60.
    const double split = _thumb.width() / 2 + share * (width() - _thumb.width());
    _thumb.centerOn({split, height() / 2});
    _minimumTrack.setWidth(split);
    _minimumTrack.setPosition(0, (height() - _minimumTrack.height()) / 2);
    _maximumTrack.setWidth(width() - split);
    _maximumTrack.setPosition(split, (height() - _maximumTrack.height()) / 2);
}

void Slider::follow(const Touch& touch) {
    const double travel = width() - _thumb.width();
    // The share is divided by the travel, so a slider no wider than its thumb ignores touches.
    if (touch.phase == Touch::Phase::Cancelled || !isEnabled() || travel <= 0)
        return;
    const double share = std::clamp((touch.position.x - _thumb.width() / 2) / travel, 0.0, 1.0);
    // The range is cut into a whole number of equal steps, so both ends can be reached: 0 to 10 by
    // 3 makes 3 steps, with the values 0, 3.33, 6.67 and 10.
    const double steps = std::round((_maximum - _minimum) / _step);
    const double value = _minimum + (_maximum - _minimum) * std::round(share * steps) / steps;
    if (value == _value)
        return;
    change(_value, value);
    changed.dispatch(value);
}

} // namespace fretzel
