#pragma once

#include "platform/runtime/Geometry.h"

namespace fretzel {

/// One step of a finger (or the mouse) that came down on a display object.
struct Touch {
    /// A touch that a scrolling container takes over is `Cancelled` and never `Ended`.
    enum class Phase { Began, Moved, Ended, Cancelled };

    Phase phase;
    /// In the coordinates of the object.
    Point position;
    bool inside = false;
};

} // namespace fretzel
