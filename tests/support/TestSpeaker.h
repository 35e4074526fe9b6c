#pragma once

#include "platform/runtime/ISpeaker.h"

namespace fretzel::test {

/// A playback whose position follows the clock.
class TestChannel final : public ISoundChannel {
public:
    TestChannel(IClock& clock, SoundPtr played, double initialVolume, Milliseconds start);

    [[nodiscard]] Milliseconds position() override;
    void setVolume(double newVolume) override { volume = newVolume; }
    void stop() override;
    [[nodiscard]] bool isPlaying() const { return !_endPosition; }

    const SoundPtr sound;
    const Milliseconds from;
    double volume;

private:
    IClock& _clock;
    Milliseconds _startTime;
    std::optional<Milliseconds> _endPosition;
    Owner _completion;
};

/// Plays nothing and records all. Sounds are downloaded through `Runtime::http()`, so a test serves, stalls
/// or fails a load there: `http().serve("song.mp3", TestSpeaker::fakeMp3(30'000))`.
class TestSpeaker final : public ISpeaker {
public:
    explicit TestSpeaker(IClock& clock) : _clock(clock) {}

    /// A body that this speaker takes for a sound of that length, as it takes a real MP3.
    [[nodiscard]] static std::string fakeMp3(double milliseconds);

    [[nodiscard]] SoundPtr open(Bytes mp3) override;
    SoundChannelPtr play(SoundPtr sound, double volume = 1, Milliseconds from = {}) override;

    /// Every playback so far, oldest first.
    [[nodiscard]] const std::vector<std::shared_ptr<TestChannel>>& channels() const { return _channels; }
    [[nodiscard]] int playingCount() const;

private:
    IClock& _clock;
    std::vector<std::shared_ptr<TestChannel>> _channels;
};

} // namespace fretzel::test
