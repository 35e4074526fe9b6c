/*
 * Synthesises tones at 8000 Hz, appends them to an analyser in its tuner mode and checks that a
 * frame reads as 110 Hz, whatever else was appended.
 */
#include "core/FrameAnalyser.h"

#include "support/GuitarTake.h"

#include <gtest/gtest.h>

#include <limits>

namespace fretzel::test {
namespace {

TEST(FrameAnalyser, AFrameIsTheLatestSamplesWhereverTheRingHasWrapped) {
    // The window favours the middle of the frame, so any other reading order hears the note around it.
    GuitarTake take(8000, 2048);
    // The 2048 ms are 16384 samples, and the 110 Hz note, from 700 to 1350 ms, lies across their
    // middle at 1024 ms.
    take.tone(0, 147, {.ringMs = 700}).tone(700, 110, {.ringMs = 650}).tone(1350, 147, {.ringMs = 700});
    for (const std::size_t earlier : {0, 8192, 40'001}) {
        FrameAnalyser analyser(8000, FrameAnalyser::TUNER);
        analyser.append(std::vector<float>(earlier, 1));
        analyser.append(take.samples());
        EXPECT_NEAR(analyser.processFrameInner().getMaxTuneFreq(), 110, 0.3) << earlier;
    }
}

TEST(FrameAnalyser, SamplesThatAreNotFiniteDoNotSpoilAFrame) {
    using Limits = std::numeric_limits<float>;
    FrameAnalyser analyser(8000, FrameAnalyser::TUNER);
    analyser.append(GuitarTake(8000, 2000).tone(0, 110, {.ringMs = 2000}).samples());
    const float nan = Limits::quiet_NaN();
    // These are the newest samples, so the frame includes them, and a single NaN in a transform's
    // input would reach its whole output.
    analyser.append(std::array{nan, nan, Limits::infinity(), -Limits::infinity()});
    EXPECT_NEAR(analyser.processFrameInner().getMaxTuneFreq(), 110, 0.3);
}

} // namespace
} // namespace fretzel::test
