#pragma once

#include "support/Mutator.h"

#include <functional>
#include <string>

namespace fretzel::test {

/// One kind of input from outside, and the code that has to survive it. See README.md.
struct MutatedInputs {
    /// Names the folder of its kept cases.
    std::string kind;
    /// How many inputs a run takes unless FRETZEL_MUTATIONS says otherwise.
    std::size_t share = 0;
    std::function<std::string(Mutator&)> make;
    /// Hands one input to the application and expects what must hold for any input. Answers whether the
    /// application found something in it to use.
    std::function<bool(const std::string&)> feed;

    /// Feeds the kept cases and then fresh mutations, until one of them fails the test.
    void run() const;
};

} // namespace fretzel::test
