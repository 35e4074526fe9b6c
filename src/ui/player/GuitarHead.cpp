#include "ui/player/GuitarHead.h"

#include "context/AppContext.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"
#include "ui/FZFrameClip.h"
#include "ui/player/PegInstruction.h"
#include "ui/player/Tuner.h"
#include "ui/player/TunerPictures.h"
#include "ui/player/TunerRuler.h"

namespace fretzel {
namespace {

/// The head's middle, as a fraction of the room above the meter, whose picks must not cover the lower sign.
constexpr double HEAD_MIDDLE = 0.505;

/// In the units of the head's drawing.
constexpr double PEG_HEIGHT = 67;
/// How far a peg's button lies from the middle of its picture.
constexpr double BUTTON_OFFSET = 14.4;
constexpr double TURNED_ROUND = 180;

/// A tuned string rings on for a while, which says nothing about the next one.
constexpr Milliseconds QUIET_TIME{Constants::TUNER_EVENTS_WAIT_TIME};

Rect headBounds(Size panel) {
    const Size picture = Image(tunerPictures().head3d()).scaleToWidth(panel.width).size();
    const double room = panel.height - TunerRuler::HEIGHT_RATIO * stageHeight();
    return {0, HEAD_MIDDLE * room - picture.height / 2, picture.width, picture.height};
}

} // namespace

GuitarHead::GuitarHead(Size panel) : _layout(headBounds(panel)) {
    setSize(panel.width, panel.height);
    add<Image>(tunerPictures().rightGrayBg()).setSize(panel.width, panel.height);
    for (int peg = 0; peg < Tuner::STRING_COUNT; ++peg)
        addPeg(peg);
    add<Image>(tunerPictures().head3d()).setBounds(_layout.head());

    auto& events = FretzelEvents::dispatcher();
    events.tunerEnd.connect(this, std::bind_front(&GuitarHead::endTunerHandler, this));
    events.tunerRulerEnd.connect(_listening, std::bind_front(&GuitarHead::tunerRulerEndHandler, this));
    events.stringMarkedY.connect(_listening, std::bind_front(&GuitarHead::stringMarkYHandler, this));
    events.leftPlayerCanvesEndSuccess.connect(this, [this](const LeftCanvasEndEvent& event) {
        if (event.isLast)
            dispose();
    });
}

void GuitarHead::addPeg(int peg) {
    auto& clip = add<FZFrameClip>(tunerPictures().tunePegs());
    clip.stop();
    clip.scaleToHeight(_layout.scaled(PEG_HEIGHT)).centerOn(_layout.button(peg, -BUTTON_OFFSET));
    clip.setRotation(HeadLayout::isOnTop(peg) ? 0 : TURNED_ROUND);
    _pegsVec.push_back(&clip);
}

void GuitarHead::tunerRulerEndHandler(const TunerRulerEndEvent& event) {
    const Milliseconds now = Runtime::clock().now();
    if (event.success) {
        _hitAgainTime = now;
        _instruction.dispose();
        return;
    }
    // The meter's return to its centre is no reading.
    if (event.reqHz == 0 || (_hitAgainTime && now - *_hitAgainTime < QUIET_TIME))
        return;

    const bool tighten = event.hz < event.reqHz;
    if (_instruction && _instruction->tightens() == tighten)
        return;
    _instruction.dispose();
    _instruction =
        add<PegInstruction>(_layout, *_pegsVec.at(std::size_t(event.stringIndex)),
                            PegInstruction::Advice{event.stringIndex, event.stringName, tighten, _lineY});
}

void GuitarHead::endTunerHandler(const TunerEndEvent& event) {
    _listening.cancelAll();
    _instruction.dispose();
    // After the last string the head stays for the left panel's farewell.
    if (!event.success)
        dispose();
}

} // namespace fretzel
