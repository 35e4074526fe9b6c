/*
 * Checks sound from decoding to the reported position. Tones are encoded on the spot, so their
 * length and onset are known to the sample. The speaker has to refuse answers that hold no sound,
 * the playhead has to turn rough reports from a device into an even position, and without a device
 * the clock alone has to carry a sound to its end. Time is passed in or advanced by hand, so no
 * test waits for playback.
 */
#include "platform/runtime/Mp3Decoder.h"
#include "platform/runtime/Playhead.h"
#include "platform/runtime/desktop/DesktopSpeaker.h"
#include "support/ScopedEnvironment.h"
#include "support/TestRuntime.h"
#include "support/Tones.h"

#include <gmock/gmock.h>

#include <random>

namespace fretzel::test {
namespace {

using namespace std::chrono_literals;

TEST(Mp3Decoder, LengthAndSeekingAreTrueToTheSample) {
    for (const int rate : {44100, 22050}) {
        // The tone starts at exactly one second; the encoder's delay must not shift it.
        std::vector<float> samples(static_cast<std::size_t>(rate));
        // One second of silence and half a second of tone make the 1500 ms expected below.
        std::ranges::copy(sineTone(1000, rate, 0.5), std::back_inserter(samples));
        const auto sound = Mp3Decoder::open(encodeMp3(samples, rate));
        ASSERT_TRUE(sound);
        EXPECT_NEAR(sound->length.count(), 1500, 0.1);

        Mp3Decoder decoder(sound->mp3);
        ASSERT_EQ(decoder.rate(), rate);
        decoder.seek(900ms);
        // Has room for the whole sound, so a single read can deliver everything after the seek:
        // 1500 - 900 = 600 ms, with the tone starting 100 ms in.
        std::vector<float> decoded(samples.size() * Mp3Decoder::CHANNELS);
        // Counts the values of all channels together, as the decoder delivers them interleaved.
        const double samplesPerMs = rate * Mp3Decoder::CHANNELS / 1000.0;
        EXPECT_NEAR(static_cast<double>(decoder.read(decoded)) / samplesPerMs, 600, 0.1);
        const auto onset = std::ranges::find_if(decoded, [](float sample) { return sample > 0.2F; });
        EXPECT_NEAR(static_cast<double>(onset - decoded.begin()) / samplesPerMs, 100, 0.5);
    }
}

TEST(Speaker, OnlyASuccessfulAnswerThatHoldsAnMp3Loads) {
    const auto mp3 = encodeMp3(sineTone(440, 44100, 0.5), 44100);
    // The fixed seed gives the same noise in each run.
    Bytes noise(200'000);
    std::ranges::generate(
        noise, [random = std::mt19937(1)]() mutable { return static_cast<std::uint8_t>(random()); });
    const struct {
        const char* name;
        HttpResponse response;
        bool loads;
    } cases[] = {
        {"mp3", {200, mp3}, true},
        {"error status", {404, mp3}, false},
        {"no connection", {}, false},
        {"empty", {200, {}}, false},
        {"web page", {200, toBytes("<html>Please log in to this network</html>")}, false},
        {"noise", {200, noise}, false},
        {"header alone", {200, Bytes(mp3.begin(), mp3.begin() + 30)}, false},
    };
    TestRuntime runtime;
    for (const auto& [name, response, loads] : cases) {
        // Stays empty if the callback is not called, which fails the comparison just as a wrong
        // result does.
        std::optional<bool> loaded;
        runtime.speaker().load("http://host/a.mp3", OwnerRef::forever(),
                               [&](SoundPtr sound) { loaded = sound != nullptr; });
        runtime.http().last().respond(response);
        EXPECT_EQ(loaded, loads) << name;
    }
}

TEST(Playhead, FollowsACoarseDriftingDeviceSmoothlyAndOutlivesIt) {
    Playhead playhead(0ms);
    // The device starts 80 ms late, runs 0.5 % fast and reports every 16 ms, up to 4 ms late.
    const auto heardAt = [](int time) { return Milliseconds(std::max(0.0, (time - 80) * 1.005)); };
    Milliseconds last{};
    for (int time = 1; time <= 20'000; ++time) {
        // The remainder makes a report up to 4 ms older than the time it is given with.
        if (time % 16 == 0)
            playhead.report(heardAt(time - time % 5), Milliseconds(time));
        if (time % 10 != 0)
            continue;
        const auto position = playhead.advanceTo(Milliseconds(time));
        // Until the device starts, the position must stand still. The next 40 ms are left
        // unchecked to let it settle; from then on it keeps within 5 ms of the truth and moves in
        // even steps.
        if (time <= 80) {
            ASSERT_EQ(position, 0ms);
        } else if (time > 120) {
            ASSERT_NEAR(position.count(), heardAt(time).count(), 5) << time;
            ASSERT_NEAR((position - last).count(), 10, 0.5) << time;
        }
        last = position;
    }

    // The device falls back to 0 and is lost. The position must not jump back but go on by the
    // clock, 3000 ms from 20 s to 23 s.
    playhead.report(0ms, 20'001ms);
    playhead.loseDevice();
    EXPECT_NEAR((playhead.advanceTo(23s) - last).count(), 3000, 1e-6);
}

TEST(Playhead, WaitsOutAnUnderrunButNotAHungDevice) {
    Playhead playhead(0ms);
    playhead.report(1000ms, 1000ms);
    ASSERT_EQ(playhead.advanceTo(1000ms), 1000ms);
    // Half a second without a report: the position may run ahead by 100 ms at most and then waits.
    const auto waiting = playhead.advanceTo(1500ms);
    EXPECT_LE(waiting, 1100ms);

    // The device is back, but behind the position already shown, which therefore stands still
    // until the device has overtaken it at 1200.
    playhead.report(1010ms, 1510ms);
    EXPECT_EQ(playhead.advanceTo(1510ms), waiting);
    playhead.report(1200ms, 1700ms);
    EXPECT_EQ(playhead.advanceTo(1700ms), 1200ms);
    EXPECT_FALSE(playhead.isDeviceLost());

    // 2300 ms after the last report the device is given up, and the position follows the clock
    // from here.
    const auto givenUp = playhead.advanceTo(4s);
    EXPECT_TRUE(playhead.isDeviceLost());
    EXPECT_EQ(playhead.advanceTo(5s), givenUp + 1s);
}

TEST(DesktopSpeaker, WithoutADeviceSoundsRunByTheClockAndCompleteOnce) {
    ScopedEnvironment environment;
    environment.set("PULSE_SERVER", "unix:/nonexistent");
    ManualClock clock;
    AudioThread thread;
    DesktopSpeaker speaker(clock, thread);
    const auto sound = speaker.open(encodeMp3(sineTone(440, 44100, 1), 44100));
    std::vector<std::string> completed;
    const auto play = [&](const char* name, SoundPtr played, Milliseconds from) {
        auto channel = speaker.play(std::move(played), 1, from);
        channel->completed.connect(OwnerRef::forever(), [&, name] { completed.emplace_back(name); });
        return channel;
    };
    const auto stopped = play("stopped", sound, 250ms);
    // Holds no share in the channel, so playback itself has to keep it alive until the sound has
    // ended.
    const std::weak_ptr unheld = play("unheld", sound, 0ms);
    play("none", nullptr, 0ms);

    clock.advance(500ms);
    stopped->stop();
    // A missing sound completes at once, while a stopped one does not complete at all.
    EXPECT_THAT(completed, testing::ElementsAre("none"));
    clock.advance(5s);

    // 250 ms at the start and 500 ms played; the five seconds since the stop do not count.
    EXPECT_EQ(stopped->position(), 750ms);
    EXPECT_THAT(completed, testing::ElementsAre("none", "unheld"));
    EXPECT_TRUE(unheld.expired());
}

} // namespace
} // namespace fretzel::test
