/*
 * Lays out an instruction around one peg of the guitar's head and sets that peg moving. The sign,
 * pointer, guide lines and string name are children of this sprite, while the spinning arrow goes
 * into the peg's parent. The peg's clip and the arrow both run on the tuner's animation clock.
 * Since the ring and the peg lie outside this sprite, `disposed` has to undo what the constructor
 * did to them.
 */
#include "ui/player/PegInstruction.h"

#include "context/AppContext.h"
#include "dictionary/Dictionary.h"
#include "ui/FZFrameClip.h"
#include "ui/player/NameBadge.h"
#include "ui/player/Tuner.h"
#include "ui/player/TunerPictures.h"
#include "ui/player/TuningText.h"

#include <cmath>
#include <numbers>

namespace fretzel {
namespace {

// In the units of the head's drawing; distances count outwards from the middle of the peg's button.
constexpr double CIRCLE_SIZE = 76;
constexpr double ARROW_SIZE = 70;
constexpr double POINTER_HEIGHT = 12;
constexpr double POINTER_DISTANCE = 40;
constexpr double SIGN_HEIGHT = 40;
constexpr double SIGN_DISTANCE = 65;
constexpr double SIGN_PADDING = 8;
constexpr double TEXT_SIZE = 27;
constexpr double CONNECTOR_SIZE = 16;
constexpr double LINE_THICKNESS = 6.4;

constexpr Seconds TURN_TIME{2};
constexpr double HALF_TURN = 180;
constexpr double FULL_TURN = 360;

} // namespace

PegInstruction::PegInstruction(const HeadLayout& layout, FZFrameClip& peg, const Advice& advice)
    : _tighten(advice.tighten), _peg(peg) {
    addSign(layout, advice.peg);
    addArrow(layout, advice.peg);
    addGuide(layout, advice);

    Tuner::animationClock()->add(peg);
    // The same clip serves both directions: forwards to tighten, backwards to loosen.
    peg.setReverse(!_tighten);
    peg.play();
}

// The ring hangs from the peg's parent, so it is disposed of explicitly. The peg may be gone by
// now, and so may the clock, hence the two checks.
void PegInstruction::disposed() {
    _ring.dispose();
    if (!_peg)
        return;
    // Forwards, so that it comes to rest like the others.
    _peg->setReverse(false);
    _peg->stop();
    if (FZAnimationClock* clock = Tuner::animationClock())
        clock->remove(*_peg);
}

void PegInstruction::addSign(const HeadLayout& layout, int peg) {
    const bool isOnTop = HeadLayout::isOnTop(peg);
    // The sign stays centred on the middle peg whichever peg is meant; its height follows the
    // peg's row, and the pointer below marks the peg itself.
    const Point middle{layout.middlePegX(), layout.button(peg, SIGN_DISTANCE).y};

    Image& ground =
        add<Image>(tunerPictures().pegsInstructionsBG()).scaleToHeight(layout.scaled(SIGN_HEIGHT));
    ground.centerOn(middle);
    // For the bottom row the ground is turned by half, but the text is a separate child and stays
    // upright.
    ground.setRotation(isOnTop ? 0 : HALF_TURN);

    auto& text =
        add<Label>(AppContext::getText(_tighten ? Dictionary::TUNER_TIGHTEN_IT : Dictionary::TUNER_LOOSEN_IT),
                   TuningText::format(layout.scaled(TEXT_SIZE)));
    text.setSize(ground.width() - 2 * layout.scaled(SIGN_PADDING), ground.height());
    text.centerOn(middle);

    Image& pointer =
        add<Image>(tunerPictures().tightItTriangle()).scaleToHeight(layout.scaled(POINTER_HEIGHT));
    pointer.centerOn(layout.button(peg, POINTER_DISTANCE));
    pointer.setScale(1, isOnTop ? 1 : -1);
}

void PegInstruction::addArrow(const HeadLayout& layout, int peg) {
    // The peg must already have a parent here. Inserting the ring at the peg's own index pushes
    // the peg one place up, so the ring lies directly behind it.
    Sprite& panel = *_peg->parent();
    _ring = panel.addChild(std::make_unique<Sprite>(), panel.childIndex(*_peg));
    _ring->add<Image>(tunerPictures().turnTunePegArrowBg())
        .scaleToHeight(layout.scaled(CIRCLE_SIZE))
        .centerOn(layout.button(peg));

    auto& arrow = _ring->add<Image>(_tighten ? tunerPictures().pegTurnBlueArrow()
                                             : tunerPictures().pegTurnBlueArrowCW());
    arrow.scaleToHeight(layout.scaled(ARROW_SIZE)).centerOn(layout.button(peg));
    rotate(arrow);
}

// The guide runs from the lane's edge to the entry point and on to the flag. The lines are added
// first so that the connector and the name badge cover their ends.
void PegInstruction::addGuide(const HeadLayout& layout, const Advice& advice) {
    const Point entry = layout.entry(advice.peg);
    const Rect flag = layout.flag(advice.peg);
    addLine(entry, flag.center(), layout.scaled(LINE_THICKNESS));
    addLine({0, advice.lineY}, entry, layout.scaled(LINE_THICKNESS));
    add<Image>(tunerPictures().blueConnector()).scaleToHeight(layout.scaled(CONNECTOR_SIZE)).centerOn(entry);

    auto& name = add<NameBadge>(NameBadge::Shape::Flag, tunerPictures().chordBlueFlag(), flag.height);
    name.setStringName(advice.stringName);
    name.centerOn(flag.center());
}

void PegInstruction::addLine(Point from, Point to, double thickness) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    auto& line = add<Image>(tunerPictures().blueLine());
    // The image is laid out horizontally, then turned about the middle of its left edge. Raising
    // it by half the thickness puts that pivot exactly on `from`. With dx 30 and dy 40 the line is
    // 50 long and turned by about 53 degrees.
    line.setBounds({from.x, from.y - thickness / 2, std::hypot(dx, dy), thickness});
    line.setTransformOrigin({0, 0.5});
    line.setRotation(std::atan2(dy, dx) * HALF_TURN / std::numbers::pi);
}

// Each completed turn starts the next one. The angle goes back to 0 first, because the tween's
// target is a fixed full turn; the jump does not show, as both angles look alike.
void PegInstruction::rotate(DisplayObject& arrow) {
    arrow.setRotation(0);
    Tuner::animationClock()
        ->tween(arrow, TURN_TIME)
        .rotation(_tighten ? -FULL_TURN : FULL_TURN)
        .onComplete(arrow, [this, &arrow] { rotate(arrow); });
}

} // namespace fretzel
