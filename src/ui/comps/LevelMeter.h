#pragma once

#include "platform/controls/Container.h"

namespace fretzel {

/// The word "Level" and six guitars, of which the first `level` are lit.
class LevelMeter final : public Container {
public:
    LevelMeter(int level, double fontSize, double iconWidth);
};

} // namespace fretzel
