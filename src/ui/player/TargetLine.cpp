/*
 * Draws a thin bar with a pointer at each end and a glow of the bar's size, and fades that glow in
 * and out. The constructor lays the parts out around x 0 and ends unlit. Later calls change only
 * the glow's alpha, on the current stage's animation clock, and each first removes the tweens
 * still running on the glow so that two fades never compete.
 */
#include "ui/player/TargetLine.h"

#include "context/AppContext.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Numbers.h"
#include "ui/player/GlowingImage.h"
#include "ui/theme/IAppAssets.h"

namespace fretzel {
namespace {

/// Of the stage's width.
constexpr double BAR_WIDTH_RATIO = 0.003;
constexpr double POINTER_WIDTH_RATIO = 0.042;
/// How much of a pointer reaches into the lane.
constexpr double POINTER_OVERLAP_RATIO = 0.1;

constexpr Color BAR_COLOR = 0x00BCD6;
constexpr Color GLOW_COLOR = 0xFFFF00;
constexpr double LIT_ALPHA = 0.99;
constexpr double DIM_ALPHA = 0.1;
constexpr Seconds FADE{0.4};

} // namespace

TargetLine::TargetLine(double length)
    : _bar(add<Quad>(toInt(BAR_WIDTH_RATIO * stageWidth()), length, BAR_COLOR)),
      _topPointer(addPointer()),
      _glow(add<GlowingImage>(Texture::fromBitmap(Bitmap(1, 1, GLOW_COLOR)), _bar.size(), GLOW_COLOR)) {
    _bar.setX(-_bar.width() / 2);
    _glow.setX(_bar.x());

    const double overlap = POINTER_OVERLAP_RATIO * _topPointer.height();
    // With a pointer 40 high the overlap is 4, so y is -36 and the last 4 reach past the line's
    // top end.
    _topPointer.setY(overlap - _topPointer.height());
    Image& bottomPointer = addPointer();
    bottomPointer.setY(length - overlap);
    bottomPointer.setRotation(180);
    reset();
}

void TargetLine::lightUp() {
    fadeTo(LIT_ALPHA);
}

void TargetLine::dim() {
    fadeTo(DIM_ALPHA);
}

void TargetLine::reset() {
    // A fade still under way would go on changing the alpha after it is set to 0.
    Stage::current().animations().removeTweens(_glow);
    _glow.setAlpha(0);
}

Image& TargetLine::addPointer() {
    Image& pointer = add<Image>(AppContext::appAssets()->playerBlueTriangle());
    pointer.scaleToWidth(POINTER_WIDTH_RATIO * stageWidth());
    pointer.setX(-pointer.width() / 2);
    return pointer;
}

void TargetLine::fadeTo(double alpha) {
    AnimationClock& clock = Stage::current().animations();
    clock.removeTweens(_glow);
    clock.tween(_glow, FADE).alpha(alpha);
}

} // namespace fretzel
