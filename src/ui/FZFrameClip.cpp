/*
 * Reverses a clip by handing it its own frames in opposite order.
 */
#include "ui/FZFrameClip.h"

#include <utility>

namespace fretzel {

void FZFrameClip::setReverse(bool reverse) {
    if (std::exchange(_reverse, reverse) != reverse && frames().size() > 1)
        setFrames({frames().rbegin(), frames().rend()});
}

} // namespace fretzel
