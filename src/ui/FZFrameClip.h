#pragma once

#include "platform/display/FrameClip.h"

namespace fretzel {

/// A clip that can also play backwards.
class FZFrameClip : public FrameClip {
public:
    using FrameClip::FrameClip;

    [[nodiscard]] bool reverse() const { return _reverse; }
    /// A change of direction starts the clip from its new first frame.
    void setReverse(bool reverse);

private:
    bool _reverse = false;
};

} // namespace fretzel
