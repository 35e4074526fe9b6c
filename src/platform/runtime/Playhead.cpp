#include "platform/runtime/Playhead.h"

#include <algorithm>
#include <cmath>

namespace fretzel {
namespace {

/// How far the position runs ahead of the last report before it waits for a device that has run dry.
constexpr Milliseconds MAX_EXTRAPOLATION{100};
/// A disagreement up to this size is jitter, and is evened out with the time constant below.
constexpr Milliseconds MAX_JITTER{30};
constexpr Milliseconds SMOOTHING{150};

} // namespace

void Playhead::report(Milliseconds heard, Milliseconds time) {
    if (heard <= _reported)
        return;
    _reported = heard;
    _reportTime = time;
}

Milliseconds Playhead::advanceTo(Milliseconds now) {
    const auto elapsed = now - std::exchange(_time, now);
    if (_isDeviceLost)
        return _position += elapsed;
    _isDeviceLost = now - _reportTime > DEVICE_TIMEOUT;
    if (_reported == Milliseconds::zero())
        return _position;

    const auto heard = _reported + std::min(now - _reportTime, MAX_EXTRAPOLATION);
    const auto error = heard - (_position + elapsed);
    const bool isFollowing = _position > Milliseconds::zero() && std::chrono::abs(error) <= MAX_JITTER;
    const auto next = isFollowing ? heard - error * std::exp(-elapsed / SMOOTHING) : heard;
    return _position = std::max(_position, next);
}

} // namespace fretzel
