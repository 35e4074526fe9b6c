/*
 * Steps numbers of one display object from a start to an end as time is fed in. The chained
 * setters store a start, an end and a function that applies a number; `advanceTime` adds up time,
 * eases it into a progress and hands each stored function its value. A start is read when its
 * setter is called, not at the first step.
 */
#include "platform/display/Tween.h"

#include <QEasingCurve>

#include <cmath>

namespace fretzel {
namespace {

double eased(Ease ease, double progress) {
    if (ease == Ease::Linear)
        return progress;
    // Halfway, `Out` already gives 0.875, so a move from 0 to 20 stands at 17.5.
    return QEasingCurve(ease == Ease::Out ? QEasingCurve::OutCubic : QEasingCurve::InOutCubic)
        .valueForProgress(progress);
}

} // namespace

Tween& Tween::x(double to) {
    return _target ? property(_target->x(), to, &DisplayObject::setX) : *this;
}

Tween& Tween::y(double to) {
    return _target ? property(_target->y(), to, &DisplayObject::setY) : *this;
}

Tween& Tween::width(double to) {
    return _target ? property(_target->width(), to, &DisplayObject::setWidth) : *this;
}

Tween& Tween::alpha(double to) {
    return _target ? property(_target->alpha(), to, &DisplayObject::setAlpha) : *this;
}

Tween& Tween::rotation(double to) {
    return _target ? property(_target->rotation(), to, &DisplayObject::setRotation) : *this;
}

Tween& Tween::value(double from, double to, std::function<void(double)> set) {
    _properties.push_back({from, to, std::move(set)});
    return *this;
}

Tween& Tween::ease(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::onComplete(const OwnerRef& owner, std::function<void()> callback) {
    _onComplete = owner.guard(std::move(callback));
    return *this;
}

bool Tween::advanceTime(Seconds passed) {
    if (!_target)
        return false;
    _time += passed;
    // A zero duration completes at the first step, before the division below could meet it.
    const bool complete = !(_time < _duration);
    const double progress = complete ? 1 : eased(_ease, _time / _duration);
    for (const Property& property : _properties)
        property.set(std::lerp(property.from, property.to, progress));
    if (complete && _onComplete)
        _onComplete();
    return !complete;
}

Tween& Tween::property(double from, double to, void (DisplayObject::*set)(double)) {
    return value(from, to, std::bind_front(set, _target.get()));
}

} // namespace fretzel
