#pragma once

#include "support/TestRuntime.h"

#include <algorithm>
#include <span>

namespace fretzel::test {

/// Lets the microphone hear samples at its current rate while the clock, with its timers and frames, keeps
/// step with them: a sample event is raised at the time of its last sample.
inline void playIntoMicrophone(TestRuntime& runtime, std::span<const float> samples) {
    constexpr std::size_t STEP = 64;
    TestMicrophone& microphone = *runtime.microphone();
    const Milliseconds start = runtime.clock().now();
    const double rate = microphone.rate();
    for (std::size_t played = 0; played < samples.size();) {
        const auto step = samples.subspan(played, std::min(STEP, samples.size() - played));
        played += step.size();
        runtime.clock().advance(start + Seconds(static_cast<double>(played) / rate) - runtime.clock().now());
        microphone.feed(step);
    }
}

} // namespace fretzel::test
