#pragma once

#include "support/TestStage.h"

#include <gtest/gtest.h>

namespace fretzel::test {

/// An empty stage on the hand-driven devices.
class StageTest : public testing::Test {
protected:
    TestRuntime runtime;
    TestStage stage{runtime};
    Owner owner;
};

} // namespace fretzel::test
