#pragma once

#include "platform/display/Sprite.h"
#include "ui/player/HeadLayout.h"

namespace fretzel {

class FZFrameClip;

/// Tells which way to turn a peg, and leads the eye to it from the lane. For as long as the instruction lives
/// the peg turns that way, with an arrow spinning around it. It is to lie over the head, in the peg's parent.
class PegInstruction : public Sprite {
public:
    struct Advice {
        int peg;
        std::string stringName;
        bool tighten;
        /// Where the string leaves the lane.
        double lineY;
    };

    PegInstruction(const HeadLayout& layout, FZFrameClip& peg, const Advice& advice);

    [[nodiscard]] bool tightens() const { return _tighten; }

protected:
    void disposed() override;

private:
    void addSign(const HeadLayout& layout, int peg);
    void addArrow(const HeadLayout& layout, int peg);
    void addGuide(const HeadLayout& layout, const Advice& advice);
    void addLine(Point from, Point to, double thickness);
    void rotate(DisplayObject& arrow);

    bool _tighten;
    Weak<FZFrameClip> _peg;
    /// The arrow on its circle, which lie behind the peg and so outside this sprite.
    Weak<Sprite> _ring;
};

} // namespace fretzel
