#pragma once

#include "platform/runtime/Owner.h"

#include <chrono>
#include <functional>

namespace fretzel {

using Milliseconds = std::chrono::duration<double, std::milli>;
using Seconds = std::chrono::duration<double>;

/// Time, timers and frames. Every callback comes from the event loop, never from inside the call that asked
/// for it, and ends with its owner.
class IClock {
public:
    virtual ~IClock() = default;

    /// The time since the start of the run. It never goes backwards.
    [[nodiscard]] virtual Milliseconds now() const = 0;

    /// Calls `callback` once after `delay`. Callbacks that are due together run in the order of asking.
    virtual void after(OwnerRef owner, Milliseconds delay, std::function<void()> callback) = 0;

    /// Calls `callback` each time `interval` has passed.
    virtual void every(OwnerRef owner, Milliseconds interval, std::function<void()> callback) = 0;

    /// Calls `callback` before each frame is drawn, about 60 times a second, with the time since the frame
    /// before. Frames run only while someone listens, so listen only while something moves.
    virtual void everyFrame(OwnerRef owner, std::function<void(Seconds)> callback) = 0;

    /// Calls `callback` once the current event has been handled.
    void post(OwnerRef owner, std::function<void()> callback) {
        after(std::move(owner), Milliseconds::zero(), std::move(callback));
    }
};

} // namespace fretzel
