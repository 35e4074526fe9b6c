/*
 * Drives a test with damaged inputs: first the kept ones of its kind, then freshly mutated ones,
 * as many as its share or the environment says. Each mutator is made from the seed and the round,
 * so a seed can be run again.
 */
#include "faults/MutatedInputs.h"

#include "platform/runtime/Files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>

namespace fretzel::test {
namespace {

namespace fs = std::filesystem;

std::uint64_t setting(const char* variable, std::uint64_t unset) {
    const char* value = std::getenv(variable);
    // Text that does not start with a number makes stoull throw.
    return value ? std::stoull(value) : unset;
}

void feedKeptCases(const MutatedInputs& inputs) {
    const fs::path folder = fs::path(FRETZEL_KEPT_INPUTS) / inputs.kind;
    // A kind without a folder simply has no kept inputs.
    if (!fs::exists(folder))
        return;
    for (const fs::path& file : fs::directory_iterator(folder)) {
        SCOPED_TRACE(file);
        inputs.feed(std::string(asText(Files::read(file).value())));
    }
}

} // namespace

void MutatedInputs::run() const {
    feedKeptCases(*this);

    const std::uint64_t seed = setting("FRETZEL_SEED", 1);
    const std::uint64_t count = setting("FRETZEL_MUTATIONS", share);
    const fs::path suspect = fs::absolute(kind + '-' + std::to_string(seed) + ".failed");
    std::cout << "An input that fails is left in " << suspect << std::endl;

    std::uint64_t used = 0;
    // The loop ends at the first failure, so the saved file still holds the input that caused it.
    // A kept input that failed keeps the loop from starting.
    for (std::uint64_t round = 0; round < count && !testing::Test::HasFailure(); ++round) {
        Mutator mutator(seed, round);
        const std::string input = make(mutator);
        // Saved beforehand, since a crash or a hang leaves no chance to.
        fs::remove(suspect);
        // The temporary stream closes at the end of this statement, so the input is written out
        // before feed runs.
        std::ofstream(suspect, std::ios::binary) << input;
        used += feed(input);
    }
    if (testing::Test::HasFailure())
        return;
    fs::remove(suspect);
    std::cout << kind << ": " << count << " inputs of seed " << seed << ", " << used << " of them used\n";
    EXPECT_GT(used, 0U) << "No input got past the first check.";
}

} // namespace fretzel::test
