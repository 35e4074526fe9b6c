#pragma once

#include "platform/runtime/ISpeaker.h"
#include "platform/runtime/desktop/AudioThread.h"

namespace fretzel {

/// Plays each sound as a stream of its own on the default output; the sound server mixes and resamples them.
class DesktopSpeaker final : public ISpeaker {
public:
    /// The audio thread reads the time of `clock` too.
    DesktopSpeaker(IClock& clock, AudioThread& thread) : _clock(clock), _thread(thread) {}

    [[nodiscard]] SoundPtr open(Bytes mp3) override;
    SoundChannelPtr play(SoundPtr sound, double volume = 1, Milliseconds from = {}) override;

private:
    IClock& _clock;
    AudioThread& _thread;
};

} // namespace fretzel
