/*
 * Times two tasks against each other and counts the heap allocations of the first. Replacing the
 * global `operator new` feeds a counter, which `measure` reads before and after a run. `compare`
 * measures both tasks in each iteration and keeps the ratio of that pair.
 */
#include "Measure.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

// One counter for each thread needs no locking, and leaves out what other threads allocate during
// a run.
thread_local std::size_t allocations = 0;

} // namespace

// The other forms of `new` and `delete`, but for the over-aligned ones, end in these.

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    // `malloc(0)` may return null, which would look like a failure here.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1)))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

namespace fretzel::bench {
namespace {

struct Cost {
    double seconds;
    std::size_t allocations;
};

Cost measure(const Task& task) {
    using Clock = std::chrono::steady_clock;
    task.prepare();
    const std::size_t allocationsBefore = allocations;
    const auto start = Clock::now();
    task.run();
    benchmark::ClobberMemory();
    // Braces evaluate from left to right, so the clock is read before anything else is worked out.
    return {std::chrono::duration<double>(Clock::now() - start).count(), allocations - allocationsBefore};
}

} // namespace

void compare(benchmark::State& state, const std::string& ratioName, const Task& subject,
             const Task& yardstick) {
    std::vector<double> ratios;
    double allocated = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const Cost cost = measure(subject);
        state.SetIterationTime(cost.seconds);
        allocated += static_cast<double>(cost.allocations);
        ratios.push_back(cost.seconds / measure(yardstick).seconds);
    }
    std::ranges::sort(ratios);
    // Of 7 sorted ratios this takes index 3, the middle one; of an even number, the upper of the
    // middle two.
    state.counters[ratioName] = ratios[ratios.size() / 2];
    state.counters["allocations"] = {allocated, benchmark::Counter::kAvgIterations};
}

} // namespace fretzel::bench
