#include "platform/runtime/desktop/DesktopClock.h"

#include "platform/runtime/Numbers.h"

#include <cmath>

namespace fretzel {

DesktopClock::DesktopClock() {
    _alarm.setSingleShot(true);
    _alarm.setTimerType(Qt::PreciseTimer);
    _alarm.callOnTimeout([this] { runDue(); });
}

void DesktopClock::scheduleChanged() {
    if (const auto due = nextDue())
        _alarm.start(std::max(0, toInt(std::ceil((*due - now()).count()))));
    else
        _alarm.stop();
}

void DesktopClock::runDue() {
    // What falls due meanwhile waits for the next round, so that input and drawing get their turn.
    const auto start = now();
    for (auto due = nextDue(); due && *due <= start; due = nextDue())
        runNext();
    scheduleChanged();
}

} // namespace fretzel
