#pragma once

#include "platform/runtime/IClock.h"

namespace fretzel {

/// Turns an output device's coarse reports of how much has been heard into a time that moves smoothly and
/// never goes backwards. Once the device is lost, it runs on by the clock.
class Playhead {
public:
    /// A device that reports no advance for this long counts as lost.
    static constexpr Milliseconds DEVICE_TIMEOUT{1500};

    explicit Playhead(Milliseconds now) : _time(now), _reportTime(now) {}

    /// Takes the device's word that `heard` had been played at `time`. Only advances count.
    void report(Milliseconds heard, Milliseconds time);

    void loseDevice() { _isDeviceLost = true; }
    [[nodiscard]] bool isDeviceLost() const { return _isDeviceLost; }

    /// Moves on to the time `now` and tells how much has been heard by then.
    Milliseconds advanceTo(Milliseconds now);

private:
    Milliseconds _position{};
    Milliseconds _time;
    Milliseconds _reported{};
    Milliseconds _reportTime;
    bool _isDeviceLost = false;
};

} // namespace fretzel
