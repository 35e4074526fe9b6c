#pragma once

#include "platform/display/AnimationClock.h"

namespace fretzel {

/// A clock beside the stage's default one. Only the frames advance it, so it keeps its speed whatever the
/// note lane does to the default clock, and everything on it can be dropped at once.
class FZAnimationClock final : public AnimationClock {};

} // namespace fretzel
