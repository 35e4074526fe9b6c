/*
 * Imitates playback by the clock alone. `open` makes a sound of the length written in a fake body,
 * and `play` starts a channel that works out its position from the time passed and schedules its
 * own completion.
 */
#include "support/TestSpeaker.h"

#include "platform/runtime/Mp3Decoder.h"

#include <algorithm>

namespace fretzel::test {
namespace {

constexpr std::string_view FAKE_PREFIX = "fake sound, milliseconds: ";

} // namespace

// The start is held within the sound. A 30000 ms sound started at 20000 completes after 10000 ms.
TestChannel::TestChannel(IClock& clock, SoundPtr played, double initialVolume, Milliseconds start)
    : sound(played ? std::move(played) : std::make_shared<const Sound>()),
      from(std::clamp(start, Milliseconds::zero(), sound->length)),
      volume(initialVolume),
      _clock(clock),
      _startTime(clock.now()) {
    clock.after(_completion, sound->length - from, [this] {
        // Set before the dispatch, so that listeners find the channel stopped and at its end.
        _endPosition = sound->length;
        completed.dispatch();
    });
}

Milliseconds TestChannel::position() {
    return _endPosition.value_or(std::min(from + (_clock.now() - _startTime), sound->length));
}

void TestChannel::stop() {
    // Freezes the position reached and cancels the completion, so a stopped channel never reports
    // that it completed. After the end this changes nothing.
    _endPosition = position();
    _completion.cancelAll();
}

std::string TestSpeaker::fakeMp3(double milliseconds) {
    return std::string(FAKE_PREFIX) + std::to_string(milliseconds);
}

SoundPtr TestSpeaker::open(Bytes mp3) {
    // A body without the prefix goes to the real decoder.
    if (!asText(mp3).starts_with(FAKE_PREFIX))
        return Mp3Decoder::open(std::move(mp3));
    const Milliseconds length(std::stod(std::string(asText(mp3).substr(FAKE_PREFIX.size()))));
    return std::make_shared<const Sound>(Sound{std::move(mp3), length});
}

SoundChannelPtr TestSpeaker::play(SoundPtr sound, double volume, Milliseconds from) {
    return _channels.emplace_back(std::make_shared<TestChannel>(_clock, std::move(sound), volume, from));
}

int TestSpeaker::playingCount() const {
    return static_cast<int>(std::ranges::count_if(_channels, &TestChannel::isPlaying));
}

} // namespace fretzel::test
