/*
 * Checks how the stored sensitivity becomes the microphone's gain when input starts, and that the
 * static accessors act on the devices installed at the time of the call.
 */
#include "audio/MicrophoneInput.h"

#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace fretzel::test {
namespace {

TEST(MicrophoneInput, StartsWithTheStoredGainAndStoresTheDefault) {
    const struct {
        nlohmann::json stored;
        double gain;
        int tens;
    } cases[] = {{nullptr, 65, 6}, {0, 0, 0}, {100, 100, 10}, {"loud", 65, 6}};
    for (const auto& [stored, gain, tens] : cases) {
        TestRuntime runtime;
        TestStore& store = runtime.store("fretzelAppStorage");
        // A null case leaves the key absent. It must end like the unusable text "loud": gain 65,
        // which is also written back to the store and reads as 6 tens, the remainder dropped.
        if (!stored.is_null())
            store.set("sensitivity", stored);
        MicrophoneInput().start();
        EXPECT_EQ(runtime.microphone()->gain(), gain) << stored;
        EXPECT_EQ(MicrophoneInput::getGain(), tens) << stored;
        EXPECT_EQ(store.flushed["sensitivity"], gain) << stored;
    }
}

TEST(MicrophoneInput, ReachesTheMicrophoneOfTheDevicesInstalledNow) {
    // On the heap, so that the devices after them cannot take their place.
    auto earlier = std::make_unique<TestRuntime>();
    MicrophoneInput().start();
    earlier.reset();
    TestRuntime runtime;
    runtime.microphone()->setGain(30);
    EXPECT_EQ(MicrophoneInput::getMic(), runtime.microphone());
    EXPECT_EQ(MicrophoneInput::getGain(), 3);
}

} // namespace
} // namespace fretzel::test
