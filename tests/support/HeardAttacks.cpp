/*
 * Runs a recording through one detector block by block, noting where its latest attack changes.
 */
#include "support/HeardAttacks.h"

#include "core/AttackDetector.h"

#include <algorithm>

namespace fretzel::test {

std::vector<std::uint64_t> heardAttacks(std::span<const float> samples, double rate, std::size_t block) {
    AttackDetector detector(rate);
    std::vector<std::uint64_t> heard;
    // `block` must be above 0, or the loop never ends. 1000 samples in blocks of 300 end with one
    // of 100.
    for (std::size_t start = 0; start < samples.size(); start += block) {
        const auto before = detector.lastAttack();
        detector.append(samples.subspan(start, std::min(block, samples.size() - start)));
        if (detector.lastAttack() != before)
            heard.push_back(*detector.lastAttack());
    }
    return heard;
}

} // namespace fretzel::test
