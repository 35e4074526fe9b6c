#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

#include <array>

namespace fretzel {

/// The microphone meter: a row of dots that light up from the left with the input level, on every frame.
class MicGauge : public Sprite {
public:
    static constexpr int DOT_COUNT = 10;

    MicGauge(double w, double h);

private:
    void drawMicElems();

    std::array<Image*, DOT_COUNT> _litDots{};
};

} // namespace fretzel
