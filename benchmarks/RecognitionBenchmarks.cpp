// The budget, in FFTW transforms of 8192 complex doubles: 4.5 for the transform and 5.5 for a whole frame,
// neither of which may allocate.

#include "Measure.h"
#include "audio/MicrophoneInput.h"
#include "core/AttackDetector.h"
#include "core/FrameAnalyser.h"
#include "support/GuitarTake.h"

#include <fftw3.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace fretzel::bench {
namespace {

constexpr unsigned LOG_SIZE = 13;
constexpr int SIZE = 1 << LOG_SIZE;
constexpr double TAKE_MS = 2100;

test::GuitarTake strum(int rate) {
    return test::GuitarTake(rate, TAKE_MS).chord(0, {0, 2, 2, 0, 0, 0}, {.ringMs = TAKE_MS});
}

/// FFTW's transform, out of place and with a measured plan.
Task fftw() {
    const std::shared_ptr<fftw_complex[]> in(fftw_alloc_complex(SIZE), fftw_free);
    const std::shared_ptr<fftw_complex[]> out(fftw_alloc_complex(SIZE), fftw_free);
    const std::shared_ptr<fftw_plan_s> plan(
        fftw_plan_dft_1d(SIZE, in.get(), out.get(), FFTW_FORWARD, FFTW_MEASURE), fftw_destroy_plan);
    const auto take = strum(MicrophoneInput::GAME_SAMPLE_RATE);
    for (int i = 0; i < SIZE; ++i) {
        in[i][0] = take.samples()[i];
        in[i][1] = 0;
    }
    return {[in, out, plan] { fftw_execute(plan.get()); }};
}

void transform(benchmark::State& state) {
    const auto take = strum(MicrophoneInput::GAME_SAMPLE_RATE);
    std::vector<double> re(SIZE);
    std::vector<double> im(SIZE);
    FFT fft;
    fft.init(LOG_SIZE);
    const auto refill = [&] {
        std::ranges::copy(take.samples().first(SIZE), re.begin());
        std::ranges::fill(im, 0);
    };
    compare(state, "x_fftw", {[&] { fft.run(re, im); }, refill}, fftw());
}
BENCHMARK(transform)->UseManualTime()->Unit(benchmark::kMicrosecond);

/// Taking in a sample event, the window, the transform and the profile; in a lesson, the search for attacks
/// too.
void frame(benchmark::State& state, int rate, FrameAnalyser::Shape shape) {
    constexpr std::size_t EVENT_SIZE = 512;
    const auto take = strum(rate);
    FrameAnalyser analyser(rate, shape);
    std::optional<AttackDetector> attacks;
    if (rate == MicrophoneInput::GAME_SAMPLE_RATE)
        attacks.emplace(rate);
    const auto refill = [&] { analyser.append(take.samples().first(analyser.bufferLength() - EVENT_SIZE)); };
    const auto analyse = [&] {
        const auto event = take.samples().subspan(analyser.bufferLength() - EVENT_SIZE, EVENT_SIZE);
        if (attacks)
            attacks->append(event);
        analyser.append(event);
        benchmark::DoNotOptimize(analyser.processFrameInner());
    };
    compare(state, "x_fftw", {analyse, refill}, fftw());
}
BENCHMARK_CAPTURE(frame, game, MicrophoneInput::GAME_SAMPLE_RATE, FrameAnalyser::GAME)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(frame, tuner, MicrophoneInput::TUNE_SAMPLE_RATE, FrameAnalyser::TUNER)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace fretzel::bench
