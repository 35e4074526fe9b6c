#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/runtime/IClock.h"

#include <vector>

namespace fretzel {

enum class Ease { Linear, Out, InOut };

/// Moves properties of a display object from their present values to new ones. Made by an `AnimationClock`
/// and set up in the same statement: `clock.tween(flag, 0.5s).x(20).alpha(0).onComplete(this, ...)`.
/// It ends, without completing, when its target is disposed.
class Tween {
public:
    Tween(DisplayObject& target, Seconds duration) : _target(target), _duration(duration) {}

    Tween& x(double to);
    Tween& y(double to);
    Tween& width(double to);
    Tween& alpha(double to);
    Tween& rotation(double to);
    /// Any other number; `set` is called only while the target lives.
    Tween& value(double from, double to, std::function<void(double)> set);

    Tween& ease(Ease ease);
    Tween& onComplete(const OwnerRef& owner, std::function<void()> callback);

    [[nodiscard]] const DisplayObject* target() const { return _target.get(); }
    /// Answers whether the tween goes on.
    bool advanceTime(Seconds passed);

private:
    struct Property {
        double from;
        double to;
        std::function<void(double)> set;
    };

    Tween& property(double from, double to, void (DisplayObject::*set)(double));

    Weak<DisplayObject> _target;
    Seconds _duration;
    Seconds _time{};
    Ease _ease = Ease::Linear;
    std::vector<Property> _properties;
    std::function<void()> _onComplete;
};

} // namespace fretzel
