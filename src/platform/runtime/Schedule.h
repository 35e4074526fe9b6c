#pragma once

#include "platform/runtime/IClock.h"
#include "platform/runtime/Signal.h"

#include <map>
#include <optional>

namespace fretzel {

/// The timers and frame listeners of a clock, in the order in which they fall due. A subclass supplies the
/// time and calls `runNext`.
class Schedule : public IClock {
public:
    static constexpr Milliseconds FRAME_INTERVAL{1000.0 / 60};

    void after(OwnerRef owner, Milliseconds delay, std::function<void()> callback) final;
    void every(OwnerRef owner, Milliseconds interval, std::function<void()> callback) final;
    void everyFrame(OwnerRef owner, std::function<void(Seconds)> callback) final;

    [[nodiscard]] bool hasFrameListeners() const { return _frame.hasHandlers(); }

protected:
    /// When the next timer or frame falls due; nothing when none waits.
    [[nodiscard]] std::optional<Milliseconds> nextDue();

    /// Runs the timer or frame that `nextDue` has just told of.
    void runNext();

    /// Tells that `nextDue` may have become earlier.
    virtual void scheduleChanged() {}

private:
    struct Timer {
        OwnerRef owner;
        std::function<void()> callback;
        std::optional<Milliseconds> interval;
    };

    void add(Milliseconds due, Timer timer);
    void runFrame();

    std::multimap<Milliseconds, Timer> _timers;
    Signal<Seconds> _frame;
    /// The owner of the timer that makes the frames.
    Owner _frameTimer;
    /// The time of the last frame, while frames run.
    std::optional<Milliseconds> _lastFrame;
};

} // namespace fretzel
