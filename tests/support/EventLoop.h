#pragma once

#include "platform/runtime/IClock.h"

namespace fretzel::test {

/// Long enough for a busy machine; only a failing test waits for it.
constexpr Seconds PATIENCE{20};

/// Runs the real event loop until `condition` holds, and tells whether it did before the time was up.
[[nodiscard]] bool spinUntil(const std::function<bool()>& condition, Seconds timeout = PATIENCE);

} // namespace fretzel::test
