/*
 * Starts each sound as an output stream on the audio thread and returns the channel that controls
 * it. The two meet only in a shared link, so either may outlast the other.
 */
#include "platform/runtime/desktop/DesktopSpeaker.h"

#include "platform/runtime/desktop/DefaultAudioDevice.h"
#include "platform/runtime/desktop/DesktopChannel.h"

#include <QMediaDevices>

#include <algorithm>

namespace fretzel {

SoundPtr DesktopSpeaker::open(Bytes mp3) {
    return Mp3Decoder::open(std::move(mp3));
}

SoundChannelPtr DesktopSpeaker::play(SoundPtr sound, double volume, Milliseconds from) {
    const auto length = sound ? sound->length : Milliseconds::zero();
    from = std::clamp(from, Milliseconds::zero(), length);
    const auto devices = QMediaDevices::audioOutputs();
    const auto link = std::make_shared<StreamLink>();
    auto channel = DesktopChannel::start(_clock, link, from, length);
    channel->setVolume(volume);

    // No stream is made when there is nothing to hear. A null sound has length zero, so it ends
    // here too, as does a start at 5 s clamped to a sound of 3 s.
    if (devices.isEmpty() || from == length)
        link->isClosed = true;
    else
        _thread.run([sound = std::move(sound), link, devices, from, &clock = _clock](QObject& parent) {
            (new OutputStream(sound, link, clock, parent))->play(defaultAmong(devices), from);
        });
    return channel;
}

} // namespace fretzel
