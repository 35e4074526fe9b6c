#include "platform/runtime/Schedule.h"

#include <algorithm>

namespace fretzel {
namespace {

/// Keeps a repeating timer from running without end at one moment.
constexpr Milliseconds SHORTEST_INTERVAL{1};

} // namespace

void Schedule::after(OwnerRef owner, Milliseconds delay, std::function<void()> callback) {
    add(now() + std::max(Milliseconds::zero(), delay), {std::move(owner), std::move(callback)});
}

void Schedule::every(OwnerRef owner, Milliseconds interval, std::function<void()> callback) {
    interval = std::max(SHORTEST_INTERVAL, interval);
    add(now() + interval, {std::move(owner), std::move(callback), interval});
}

void Schedule::everyFrame(OwnerRef owner, std::function<void(Seconds)> callback) {
    _frame.connect(std::move(owner), std::move(callback));
    if (_lastFrame)
        return;
    _lastFrame = now();
    every(_frameTimer, FRAME_INTERVAL, [this] { runFrame(); });
}

std::optional<Milliseconds> Schedule::nextDue() {
    // Extracted first, since what a callback holds may add timers as it is destroyed.
    while (!_timers.empty() && !_timers.begin()->second.owner.alive())
        _timers.extract(_timers.begin());
    if (_timers.empty())
        return std::nullopt;
    return _timers.begin()->first;
}

void Schedule::runNext() {
    auto entry = _timers.extract(_timers.begin());
    entry.mapped().callback();
    if (const auto interval = entry.mapped().interval) {
        // The beat is kept, but ticks that a stall has swallowed are not made up for.
        const auto onTheBeat = entry.key() + *interval;
        add(onTheBeat >= now() ? onTheBeat : now(), std::move(entry.mapped()));
    }
}

void Schedule::add(Milliseconds due, Timer timer) {
    _timers.emplace(due, std::move(timer));
    scheduleChanged();
}

void Schedule::runFrame() {
    const auto time = now();
    _frame.dispatch(time - std::exchange(*_lastFrame, time));
    if (!hasFrameListeners()) {
        _frameTimer.cancelAll();
        _lastFrame.reset();
    }
}

} // namespace fretzel
