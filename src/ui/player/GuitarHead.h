#pragma once

#include "platform/display/Sprite.h"
#include "platform/runtime/IClock.h"
#include "ui/player/HeadLayout.h"
#include "utils/FretzelEvents.h"

namespace fretzel {

class FZFrameClip;
class PegInstruction;

/// The right panel's tuning mode, for one run: a guitar's head that covers the panel and shows which peg to
/// turn, and which way. It disposes itself when the run is over.
class GuitarHead : public Sprite {
public:
    explicit GuitarHead(Size panel);

private:
    void addPeg(int peg);
    void stringMarkYHandler(const StringMarkedYEvent& event) { _lineY = event.y; }
    void tunerRulerEndHandler(const TunerRulerEndEvent& event);
    void endTunerHandler(const TunerEndEvent& event);

    HeadLayout _layout;
    /// By position in the tuning order.
    std::vector<FZFrameClip*> _pegsVec;
    Weak<PegInstruction> _instruction;
    /// Where the marked string leaves the lane.
    double _lineY = 0;
    /// When the last string came into tune.
    std::optional<Milliseconds> _hitAgainTime;
    /// What the tuner reports, up to the last string.
    Owner _listening{this};
};

} // namespace fretzel
