// Parsing grows in proportion to the text: ten times the elements should take about ten times as long.

#include "Measure.h"
#include "model/GRPModel.h"

#include <array>

namespace fretzel::bench {
namespace {

using Pattern = std::array<const char*, 3>;

constexpr Pattern ONE_GROUP{"5{3}", "4{2}", "2{1}"};
constexpr Pattern CHANGING_CHORDS{"6{3} |M,P,down,0 5{2} |I,P,down,400", "6{0} 5{2} 4{2}", "6{1} 5{3} 4{3}"};

Task parsing(const Pattern& pattern, int elementCount) {
    std::string text;
    for (int i = 0; i < elementCount; ++i)
        text += std::to_string(500 * i) + ' ' + pattern[i % pattern.size()] + ':';
    return {[text] { GRPModel().initGRPModel(text); }};
}

void parse10000(benchmark::State& state, const Pattern& pattern) {
    compare(state, "x_1000_elements", parsing(pattern, 10'000), parsing(pattern, 1'000));
}
BENCHMARK_CAPTURE(parse10000, one_group, ONE_GROUP)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(parse10000, changing_chords, CHANGING_CHORDS)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace fretzel::bench
