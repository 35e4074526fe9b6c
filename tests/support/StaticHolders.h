#pragma once

namespace fretzel::test {

/// Brings every static holder of the application back to its state at start-up, so that a test finds what
/// a new run of the program would, whatever ran before it in the same process. Needs no devices.
void resetStaticHolders();

} // namespace fretzel::test
