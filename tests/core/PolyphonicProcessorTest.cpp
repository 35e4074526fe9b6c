/*
 * Plays synthesised strings into the test runtime's microphone and watches what the engine makes
 * of them. Its readings come back as events on the global dispatcher, where the fixture collects
 * them. The engine's setup chooses the tuner's mode or the game's and gives the microphone that
 * mode's rate, so the tests call it before they pluck a string.
 */
#include "core/PolyphonicProcessor.h"

#include "context/AppContext.h"
#include "core/TuneObj.h"
#include "game/GameContext.h"
#include "support/GuitarTake.h"
#include "support/PlayIntoMicrophone.h"
#include "support/RecordingPresenter.h"
#include "utils/FretzelEvents.h"

#include <gmock/gmock.h>

namespace fretzel::test {
namespace {

using namespace testing;

class PolyphonicProcessorTest : public Test, protected Owner {
protected:
    PolyphonicProcessorTest() {
        FretzelEvents::dispatcher().sendTunerObj.connect(
            this, [this](const TunerObjEvent& event) { readings.push_back(event.tunerObject); });
    }

    // The length becomes samples at the microphone's present rate: at the tuner's 8000 Hz, 2048 ms
    // are 16384 samples.
    void pluck(int string, double lengthMs, double cents = 0) {
        GuitarTake take(runtime.microphone()->rate(), lengthMs);
        playIntoMicrophone(runtime, take.note(0, string, 0, {lengthMs, cents}).samples());
    }

    // Declared before the engine, so that it is built first and destroyed last.
    TestRuntime runtime;
    PolyphonicProcessor engine;
    std::vector<TuneObj> readings;
};

TEST_F(PolyphonicProcessorTest, TheTunerReadsEveryStringWithinABin) {
    const struct {
        int string;
        double cents;
        double hz;
        const char* note;
    } cases[] = {{6, 0, 82.41, "E"},     {5, -30, 108.11, "A"}, {4, 0, 146.83, "D"},
                 {3, 100, 207.65, "G#"}, {2, 0, 246.94, "B"},   {1, 10, 331.54, "E"}};
    engine.setup(true);
    for (const auto& [string, cents, hz, note] : cases) {
        readings.clear();
        // The engine is not set up again between strings. These 2200 ms are 17600 samples, more
        // than a frame of 16384, so by the last reading the string before has left the frame.
        pluck(string, 2200, cents);
        ASSERT_FALSE(readings.empty()) << string;
        // A bin is 8000 / 16384 = 0.488 Hz wide.
        EXPECT_NEAR(readings.back().getHz(), hz, 0.49) << string;
        EXPECT_EQ(readings.back().getClosestNote(), note);
    }
}

TEST_F(PolyphonicProcessorTest, TheTunerHearsTheNextStringAloneAndAtOnce) {
    // The microphone goes on delivering for a while after a string has fallen quiet.
    const std::vector<float> quietEvent(256);
    const struct {
        int stringBefore;
        int string;
        double cents;
        double hz;
    } cases[] = {{6, 5, -30, 108.11}, {5, 6, -30, 80.99}, {5, 4, 0, 146.83},
                 {4, 3, 0, 196.00},   {3, 2, 0, 246.94},  {2, 1, 10, 331.54}};
    std::optional<Milliseconds> firstReading;
    FretzelEvents::dispatcher().sendTunerObj.connect(
        this, [&](const TunerObjEvent&) { firstReading = firstReading.value_or(runtime.clock().now()); });
    for (const auto& [stringBefore, string, cents, hz] : cases) {
        SCOPED_TRACE(string);
        engine.setup(true);
        // It ends in the middle of an event, which the next samples complete.
        pluck(stringBefore, 2220);
        // The 2220 ms are 17760 samples, which make 69 events of 256 and leave 96 over. Those 96
        // must not be heard together with what follows.
        engine.listenAfresh();
        readings.clear();
        for (int event = 0; event < 10; ++event)
            runtime.microphone()->feed(quietEvent);
        EXPECT_THAT(readings, IsEmpty());

        firstReading.reset();
        const Milliseconds plucked = runtime.clock().now();
        pluck(string, 1000, cents);
        ASSERT_TRUE(firstReading);
        // In 200 ms come 1600 samples, about a tenth of a frame, so the engine cannot wait for a
        // full one.
        EXPECT_LE(*firstReading - plucked, Milliseconds(200));
        // Every reading counts here, not only the last, since an early one could still be mixed
        // with the string before.
        for (const TuneObj& reading : readings)
            EXPECT_NEAR(reading.getHz(), hz, 1);
    }
}

TEST_F(PolyphonicProcessorTest, StopKeepsTheBufferAndSetupEmptiesIt) {
    const std::vector<float> silentEvent(256);
    engine.start();
    EXPECT_FALSE(runtime.microphone()->hasListeners());

    engine.setup(true);
    pluck(5, 2048);
    readings.clear();
    engine.stop();
    EXPECT_FALSE(runtime.microphone()->hasListeners());
    engine.start();
    // Starting twice must not listen twice, so the one event below may give only one reading. That
    // event is silent: the reading comes from the string that the buffer kept.
    engine.start();
    runtime.microphone()->feed(silentEvent);
    EXPECT_EQ(readings.size(), 1);

    engine.setup(true);
    runtime.microphone()->feed(silentEvent);
    // The count has not grown, because after the setup there is no string left in the buffer for a
    // silent event to bring out.
    EXPECT_EQ(readings.size(), 1);
}

TEST_F(PolyphonicProcessorTest, ReportsTheFirstCaptureOfTheRunEvenWhenItIsDropped) {
    AppContext::setPlatform("AND");
    engine.setup();
    EXPECT_FALSE(engine.isMicSampled());
    pluck(5, 100);
    EXPECT_TRUE(engine.isMicSampled());
    EXPECT_THAT(readings, IsEmpty());

    // The second run uses the other mode, so that a report made again would show as one more event
    // or as a changed tuner property.
    engine.setup(true);
    pluck(5, 100);
    EXPECT_THAT(runtime.analytics().events(), ElementsAre("Capture Started"));
    EXPECT_EQ(runtime.analytics().propertiesOf("Capture Started"),
              R"({"platform": "AND", "tuner": false})"_json);
}

TEST_F(PolyphonicProcessorTest, EachModeConfiguresTheMicrophoneEvenAMutedOne) {
    TestMicrophone& microphone = *runtime.microphone();
    microphone.muted = true;
    engine.setup(true);
    EXPECT_EQ(std::pair(microphone.rate(), microphone.silenceLevel()), std::pair(8000, 1.0));
    engine.setup();
    EXPECT_EQ(std::pair(microphone.rate(), microphone.silenceLevel()), std::pair(44100, 0.1));
    // Two setups have met the muted microphone, but the settings are shown once.
    EXPECT_EQ(microphone.privacySettingsShown, 1);
    EXPECT_TRUE(microphone.hasListeners());
}

TEST_F(PolyphonicProcessorTest, WithoutAMicrophoneItSaysSoOnceAndStaysDeaf) {
    const auto presenter = RecordingPresenter::install();
    runtime.hasMicrophone = false;
    engine.setup();
    // The microphone is back, but the engine has settled on going without: the calls below must
    // neither listen to it, prompt again nor store a gain.
    runtime.hasMicrophone = true;
    engine.setup(true);
    engine.start();
    MicrophoneInput::setGainLevel(30);

    EXPECT_TRUE(engine.isNoMicMode());
    EXPECT_FALSE(runtime.microphone()->hasListeners());
    ASSERT_EQ(presenter->prompts.size(), 1);
    EXPECT_EQ(presenter->prompts[0].buttonText, "Continue WITHOUT a microphone");
    EXPECT_THAT(runtime.analytics().events(), ElementsAre("Microphone not connected popup"));
    EXPECT_EQ(MicrophoneInput::getLevel(), -1);
    EXPECT_EQ(MicrophoneInput::getGain(), -1);
    EXPECT_FALSE(GameContext::getLocalStorage()->contains("sensitivity"));
}

} // namespace
} // namespace fretzel::test
