#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace fretzel {

/// The line across the note lane at which notes are to be played, between two pointers. It glows while a
/// note is due. Its origin is the middle of the line's top end.
class TargetLine : public Sprite {
public:
    explicit TargetLine(double length);

    [[nodiscard]] DisplayObject& topPointer() const { return _topPointer; }

    void lightUp();
    void dim();
    /// Puts the glow out at once.
    void reset();

private:
    Image& addPointer();
    void fadeTo(double alpha);

    Image& _bar;
    Image& _topPointer;
    DisplayObject& _glow;
};

} // namespace fretzel
