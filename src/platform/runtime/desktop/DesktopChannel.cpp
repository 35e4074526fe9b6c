/*
 * Follows a playback through the link that it shares with the stream. A timer on the clock asks
 * for the position every 20 ms and, at the end of the sound, stops the channel and tells the
 * listeners. Once stopped, the channel keeps its last position.
 */
#include "platform/runtime/desktop/DesktopChannel.h"

#include <algorithm>

namespace fretzel {
namespace {

constexpr Milliseconds WATCH_INTERVAL{20};

} // namespace

SoundChannelPtr DesktopChannel::start(IClock& clock, std::shared_ptr<StreamLink> link, Milliseconds from,
                                      Milliseconds length) {
    auto channel = std::make_shared<DesktopChannel>(clock, std::move(link), from, length);
    // The callback holds the channel, and the channel owns the timer, so `stop` has to cancel the
    // watch to let go of it.
    clock.every(channel->_watch, WATCH_INTERVAL, [channel] { channel->completeAtEnd(); });
    return channel;
}

DesktopChannel::DesktopChannel(IClock& clock, std::shared_ptr<StreamLink> link, Milliseconds from,
                               Milliseconds length)
    : _clock(clock), _link(std::move(link)), _playhead(clock.now()), _from(from), _length(length) {}

Milliseconds DesktopChannel::position() {
    if (_endPosition)
        return *_endPosition;
    {
        // Keeps the two values of one report together.
        const std::scoped_lock lock(_link->mutex);
        _playhead.report(_link->report.heard, _link->report.time);
    }
    if (_link->isClosed)
        _playhead.loseDevice();
    const auto heard = _playhead.advanceTo(_clock.now());
    // A stalled device that woke up again would play out of step with the position.
    if (_playhead.isDeviceLost())
        _link->isClosed = true;
    // Started at 2000 ms with 500 ms heard, the position is 2500 ms, or the length if that is
    // less.
    return std::min(_from + heard, _length);
}

void DesktopChannel::setVolume(double volume) {
    // Written so that NaN gives silence as well.
    _link->volume = volume > 0 ? static_cast<float>(std::min(volume, 1.0)) : 0;
}

void DesktopChannel::stop() {
    // Taken before the link closes, since `position` would then treat the device as lost. A second
    // stop finds this value and keeps it.
    _endPosition = position();
    _link->isClosed = true;
    _watch.cancelAll();
}

void DesktopChannel::completeAtEnd() {
    if (position() < _length)
        return;
    // Comes first, so that the handlers see a channel that has ended.
    stop();
    completed.dispatch();
}

} // namespace fretzel
