#pragma once

#include "platform/display/Stage.h"

namespace fretzel {

/// The scale of the strings' thickness, which their pictures give for a stage 1024 wide.
[[nodiscard]] inline double stringRatio() {
    constexpr double DRAWN_FOR_WIDTH = 1024;
    return stageWidth() / DRAWN_FOR_WIDTH;
}

} // namespace fretzel
