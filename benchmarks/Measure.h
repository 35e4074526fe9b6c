#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace fretzel::bench {

/// Something to time, and what has to be done, untimed, before each run of it.
struct Task {
    std::function<void()> run;
    std::function<void()> prepare = [] {};
};

/// Times `subject` and `yardstick` in turns, so that a busy machine slows both alike. Reports the median
/// ratio of their times under `ratioName`, and the subject's calls of `operator new` for each run. The
/// benchmark is registered with `UseManualTime`.
void compare(benchmark::State& state, const std::string& ratioName, const Task& subject,
             const Task& yardstick);

} // namespace fretzel::bench
