#pragma once

#include "platform/runtime/Schedule.h"

#include <QTimer>

namespace fretzel {

/// Runs the schedule on the event loop. It sleeps until the next timer or frame, and for good when none
/// waits.
class DesktopClock final : public Schedule {
public:
    DesktopClock();

    /// May be read from any thread.
    [[nodiscard]] Milliseconds now() const override { return std::chrono::steady_clock::now() - _start; }

    [[nodiscard]] bool isAsleep() const { return !_alarm.isActive(); }

private:
    void scheduleChanged() override;
    void runDue();

    const std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    QTimer _alarm;
};

} // namespace fretzel
