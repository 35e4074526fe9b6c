/*
 * Plays and records through the real desktop runtime against a virtual sound server, and measures
 * timing, level and pitch in real time. Shell commands steer the server, and may kill, freeze or
 * restart it in mid-sound. Output is checked by recording what the server plays, and input by
 * sending the speaker's sound into the microphone. Besides the assertions, several trials print
 * their figures. They need bash, `lame`, the PulseAudio tools and the script named by
 * VIRTUAL_SOUND_SCRIPT.
 */
#include "platform/runtime/Runtime.h"
#include "support/EventLoop.h"
#include "support/Tones.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <cstring>
#include <iostream>

namespace fretzel::test {
namespace {

using namespace std::chrono_literals;

constexpr int RATE = 44100;

// Finds where the wave rises through zero, placing each crossing between two samples by a straight
// line: -0.25 at index 9 and 0.75 at index 10 give 9.25. The crossings span one period fewer than
// their number; with fewer than two there is no period, and the result is 0.
double frequencyOf(std::span<const float> samples, int rate) {
    std::vector<double> rises;
    for (std::size_t i = 1; i < samples.size(); ++i)
        if (samples[i - 1] < 0 && samples[i] >= 0)
            rises.push_back(static_cast<double>(i) - samples[i] / (samples[i] - samples[i - 1]));
    return rises.size() < 2 ? 0
                            : rate * static_cast<double>(rises.size() - 1) / (rises.back() - rises.front());
}

// The fixture is itself the owner of its listeners, so `cancelAll()` in a test ends microphone
// listening and frame watching together.
class SoundTrial : public testing::Test, public Owner {
protected:
    // Each call sources the script in a new shell, so its functions can be used in the command. A
    // failed assertion leaves only this helper, and the test goes on.
    static void server(const QString& command) {
        ASSERT_EQ(QProcess::execute("bash", {"-c", "source \"$VIRTUAL_SOUND_SCRIPT\"; " + command}), 0);
    }

    // The condition is never met, so events keep being handled for the whole time; a plain sleep
    // would hold up frames, recorder output and completions.
    static void wait(Seconds time) {
        std::ignore = spinUntil([] { return false; }, time);
    }

    static SoundPtr sound(std::span<const float> samples) {
        return Runtime::speaker().open(encodeMp3(samples, RATE));
    }

    /// Plays, and watches the position from frame to frame.
    void play(const SoundPtr& played, Milliseconds from = {}, double volume = 1) {
        channel = Runtime::speaker().play(played, volume, from);
        channel->completed.connect(this, [this] { ++completions; });
        Runtime::clock().everyFrame(this, [this, last = from, lastTime = now(), from](Seconds) mutable {
            const auto position = channel->position();
            EXPECT_GE(position, last);
            // Compares how far the position moved with the time that passed: 20 ms of sound in a
            // 16 ms frame is 4 ms uneven. Frames before the position first moves and after the end
            // are left out, as it rightly stands still there.
            if (last > from && completions == 0 && position < length)
                worstStep = std::max(worstStep, std::chrono::abs(position - last - (now() - lastTime)));
            last = position;
            lastTime = now();
        });
        length = played->length;
    }

    /// Calls `onPeak` with the peak of each piece that the speaker plays, as another program hears it.
    void overhear(std::function<void(float)> onPeak) {
        QObject::connect(&recorder, &QProcess::readyReadStandardOutput, [this, onPeak = std::move(onPeak)] {
            float peak = 0;
            for (float sample = 0; recorder.read(reinterpret_cast<char*>(&sample), sizeof sample) > 0;)
                peak = std::max(peak, std::abs(sample));
            onPeak(peak);
        });
        recorder.start("parec",
                       {"--device=out.monitor", "--format=float32le", "--channels=1", "--latency-msec=5"});
        // Lets the recorder start up, so that the beginning of the sound is not missed.
        wait(500ms);
    }

    /// Loops the speaker back into the microphone.
    static void playIntoMicrophone(double hertz) {
        server("pactl set-default-sink mic");
        wait(300ms);
        // Long enough to outlast the measurements, the longest being three rounds of 3.5 seconds
        // and the waits for their first events.
        Runtime::speaker().play(sound(sineTone(hertz, RATE, 20)));
    }

    // Strikes once a second of the sound has been heard, then expects completion about when it was
    // due anyway. The delay is the time since the start less the length: done after 4.3 s, a 4 s
    // sound is 300 ms late. The lower limit catches a sound that is given up early.
    void expectCompletionAfter(const QString& accident, Milliseconds allowedDelay) {
        const auto played = sound(sineTone(440, RATE, 4));
        const auto start = now();
        play(played);
        ASSERT_TRUE(spinUntil([&] { return channel->position() > 1s; }));
        server(accident);
        ASSERT_TRUE(spinUntil([&] { return completions == 1; }));
        const auto delay = now() - start - played->length;
        std::cout << "completed " << delay.count() << " ms late\n";
        EXPECT_GE(delay, -30ms);
        EXPECT_LE(delay, allowedDelay);
    }

    void TearDown() override {
        // The recorder's callback refers to locals of the test body, which are gone by now, so it
        // is cut off before closing can deliver more output.
        recorder.disconnect();
        recorder.close();
    }

    static Milliseconds now() { return Runtime::clock().now(); }

    // Declared first, so it is destroyed after the recorder and the channel.
    std::unique_ptr<Devices> devices = installDesktopRuntime();
    QProcess recorder;
    SoundChannelPtr channel;
    Milliseconds length{};
    Milliseconds worstStep{};
    int completions = 0;
};

TEST_F(SoundTrial, PositionIsWhatIsHeard) {
    // A beep at every half second, and one in the very last 50 ms.
    std::vector<float> samples(RATE * 8 + RATE / 20);
    // The beeps start at 0.5 s, 1 s and so on; the sixteenth starts at 8 s and fills the last 50
    // ms exactly.
    for (int beep = 1; beep <= 16; ++beep)
        std::ranges::copy(sineTone(1000, RATE, 0.05), samples.begin() + beep * RATE / 2);
    std::vector<double> errors;
    overhear([&, lastLoud = now()](float peak) mutable {
        // Only the first loud piece after more than 200 ms of quiet counts, so a beep that spans
        // several pieces is taken once. `lastLoud` moves on at every loud piece. The remainder is
        // signed: 1512 ms gives 12 and 1490 ms gives -10.
        if (peak > 0.1 && now() - std::exchange(lastLoud, now()) > 200ms)
            errors.push_back(std::remainder(channel->position().count(), 500));
    });

    play(sound(samples), 1234ms);
    ASSERT_TRUE(spinUntil([&] { return completions == 1; }));
    wait(200ms);

    // Starting at 1234 ms skips the beeps at 500 and 1000 ms, leaving 14 of the 16.
    ASSERT_EQ(errors.size(), 14U);
    std::ranges::sort(errors);
    std::cout << "position less heard, ms: least " << errors.front() << ", median " << errors[7] << ", most "
              << errors.back() << "; worst unevenness of a frame " << worstStep.count() << '\n';
    EXPECT_NEAR(errors[7], 0, 15);
    EXPECT_LT(worstStep, 10ms);
}

TEST_F(SoundTrial, SoundsMixAndObeyVolumeAndStop) {
    float peak = 0;
    auto lastLoud = now();
    overhear([&](float heard) {
        peak = std::max(peak, heard);
        if (heard > 0.01)
            lastLoud = now();
    });
    // Waits for a change to get through the buffers, then forgets the old peak and listens afresh.
    const auto settledPeak = [&] {
        wait(600ms);
        peak = 0;
        wait(300ms);
        return peak;
    };
    const auto other = Runtime::speaker().play(sound(sineTone(523, RATE, 10, 0.4)));
    play(sound(sineTone(440, RATE, 10, 0.4)), {}, 0.5);
    // The tones differ in pitch, so their peaks soon coincide and add up: 0.4 + 0.4 * 0.5 = 0.6.
    // Stopping the other leaves 0.2, and full volume makes that 0.4.
    EXPECT_NEAR(settledPeak(), 0.6, 0.05);
    other->stop();
    EXPECT_NEAR(settledPeak(), 0.2, 0.03);
    channel->setVolume(1);
    EXPECT_NEAR(settledPeak(), 0.4, 0.04);

    const auto stopTime = now();
    channel->stop();
    EXPECT_LT(settledPeak(), 0.001);
    std::cout << "silent " << (lastLoud - stopTime).count() << " ms after stop\n";
    // A stopped sound does not count as completed.
    EXPECT_EQ(completions, 0);
}

TEST_F(SoundTrial, PlaybackOutlivesACrashedServer) {
    Runtime::microphone()->listen(this, [](auto) {});
    expectCompletionAfter("signal_virtual_sound KILL", 500ms);

    // Qt still lists the dead server's devices.
    Runtime::microphone()->setRate(Microphone::LOW_RATE);
    cancelAll();
    play(sound(sineTone(440, RATE, 1)));
    EXPECT_TRUE(spinUntil([&] { return completions == 2; }, 1500ms));
}

TEST_F(SoundTrial, PlaybackOutlivesAHungServer) {
    expectCompletionAfter("signal_virtual_sound STOP", 2500ms);
    // The server is only frozen, so it must be woken for the trials that follow.
    server("signal_virtual_sound CONT");
}

TEST_F(SoundTrial, PlaybackOutlivesAnUnpluggedDevice) {
    // Qt does not report the end of the stream, so this is noticed only as a hang is.
    expectCompletionAfter("pactl unload-module module-null-sink", 2500ms);
}

TEST_F(SoundTrial, HeadphonesConnectedDuringTheRunAreUsed) {
    const auto tone = sound(sineTone(440, RATE, 5));
    // Uses the speaker once before the new sink exists, so that the later sound has to move to it.
    Runtime::speaker().play(tone)->stop();
    server("pactl load-module module-null-sink sink_name=usb >/dev/null && pactl set-default-sink usb");
    wait(300ms);
    play(tone);
    ASSERT_TRUE(spinUntil([&] { return channel->position() > 0ms; }));
    // The check is in the exit status: grep fails, and with it the trial, unless the new sink is
    // running.
    server("pactl list short sinks | grep -q 'usb.*RUNNING'");
}

TEST_F(SoundTrial, MicrophoneDeliversTruePitchInEvenEventsAtBothRates) {
    playIntoMicrophone(110);
    Microphone& microphone = *Runtime::microphone();
    std::vector<float> heard;
    std::size_t eventSize = 0;
    microphone.listen(this, [&](std::span<const float> samples) {
        EXPECT_EQ(samples.size(), eventSize);
        heard.insert(heard.end(), samples.begin(), samples.end());
    });

    for (const auto& [rate, size] : {std::pair(44100, 512U), {8000, 256U}, {44100, 512U}}) {
        // Both the rate and the expected size change before events are handled again, so no event
        // is measured against the wrong one.
        microphone.setRate(rate);
        eventSize = size;
        heard.clear();
        const auto changeTime = now();
        ASSERT_TRUE(spinUntil([&] { return !heard.empty(); }));
        const auto firstEvent = now() - changeTime;
        wait(500ms);
        // Drops the first half second, so the figures come from a steady stream of 3 s.
        heard.clear();
        wait(3s);
        std::cout << rate << " Hz: first event after " << firstEvent.count() << " ms, " << heard.size() / 3
                  << " samples a second, pitch " << frequencyOf(heard, rate) << ", level "
                  << microphone.activityLevel() << '\n';
        EXPECT_NEAR(static_cast<double>(heard.size()) / 3, rate, rate * 0.03);
        EXPECT_NEAR(frequencyOf(heard, rate), 110, 0.1);
        EXPECT_NEAR(microphone.activityLevel(), 50, 5);
    }
}

TEST_F(SoundTrial, MicrophoneIsSilentThenReleased) {
    // No tone is played here, so whatever arrives is below the threshold and must be held back.
    // The stream on the server stays open meanwhile, and closes only when the listener goes.
    Runtime::microphone()->setSilenceLevel(0.1);
    Runtime::microphone()->listen(this, [](auto) { ADD_FAILURE() << "Silence was delivered"; });
    wait(1s);
    server("pactl list source-outputs | grep -q fretzel");
    cancelAll();
    wait(500ms);
    server("! pactl list source-outputs | grep -q fretzel");
}

TEST_F(SoundTrial, MicrophoneAndSpeakerReturnWithARestartedServer) {
    int events = 0;
    Runtime::microphone()->listen(this, [&](auto) { ++events; });
    playIntoMicrophone(220);
    ASSERT_TRUE(spinUntil([&] { return events > 20; }));

    server("signal_virtual_sound KILL");
    wait(1s);
    server("start_virtual_sound");
    wait(4s);
    events = 0;
    // The new server knows neither the default sink nor the tone of the old one, so both are set
    // up again.
    playIntoMicrophone(220);
    EXPECT_TRUE(spinUntil([&] { return events > 20; }));
}

} // namespace
} // namespace fretzel::test
