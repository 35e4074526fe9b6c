#pragma once

#include "core/Consts.h"

#include <array>

namespace fretzel {

/// The fingering of a chord shape.
class GuitarFingerPosition {
public:
    using Fingers = std::array<int, Consts::STRING_COUNT>;

    explicit GuitarFingerPosition(const Fingers& pos) : _pos(pos) {}

    /// A finger for each string, low E first: 1 (index) to 4 (little), 0 for an open string, below 0 for
    /// none. It means something only on the strings that the shape frets.
    [[nodiscard]] const Fingers& getPos() const { return _pos; }

private:
    Fingers _pos;
};

} // namespace fretzel
