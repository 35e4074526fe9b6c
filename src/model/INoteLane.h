#pragma once

namespace fretzel {

/// What the notation model needs of the note lane to keep close notes apart on screen.
class INoteLane {
public:
    virtual ~INoteLane() = default;

    /// Milliseconds of lesson time per pixel at the current view time.
    [[nodiscard]] virtual double msToPxRatio() const = 0;
    /// The radius of a bubble in pixels.
    [[nodiscard]] virtual int bubbleRadius() const = 0;
    /// Multiplies the lesson time that the lane shows by `factor`, as far as the lane's floor allows.
    virtual void updateViewtime(double factor) = 0;
};

} // namespace fretzel
