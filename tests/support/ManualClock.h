#pragma once

#include "platform/runtime/Schedule.h"

namespace fretzel::test {

/// A clock that moves only when told to.
class ManualClock final : public Schedule {
public:
    [[nodiscard]] Milliseconds now() const override { return _now; }

    /// Lets time pass, running the timers in order and 60 frames a second while anyone listens.
    void advance(Milliseconds duration) {
        const auto end = _now + duration;
        for (auto due = nextDue(); due && *due <= end + ROUNDING; due = nextDue()) {
            _now = std::max(_now, std::min(*due, end));
            runNext();
        }
        _now = std::max(_now, end);
    }
    void advance(double milliseconds) { advance(Milliseconds(milliseconds)); }
    void advanceFrames(int count = 1) { advance(count * FRAME_INTERVAL); }

    /// Lets time pass as a busy application does: nothing runs, and the next frame is a long one.
    void stall(double milliseconds) { _now += Milliseconds(milliseconds); }
    /// Runs what has been posted, and what that posts, without letting time pass.
    void runPending() { advance(0); }

private:
    /// Sums of frame intervals miss whole milliseconds by a hair.
    static constexpr Milliseconds ROUNDING{1e-6};

    Milliseconds _now{};
};

} // namespace fretzel::test
