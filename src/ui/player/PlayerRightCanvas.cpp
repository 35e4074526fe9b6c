/*
 * Lays out the right panel by shares of its height and slides it off the stage and back. The
 * bounds given at construction are kept, because toggle animates the panel's own x and width; the
 * slide back, the hand and the tuner's guitar head take their measures from that copy.
 */
#include "ui/player/PlayerRightCanvas.h"

#include "context/AppContext.h"
#include "platform/controls/Label.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Numbers.h"
#include "ui/player/Fretboard.h"
#include "ui/player/GuitarHead.h"
#include "ui/player/SidePanel.h"
#include "ui/theme/FontFamily.h"
#include "ui/theme/IAppAssets.h"

namespace fretzel {
namespace {

constexpr Color PLAIN_BACKGROUND = 0xDCDCDC;

std::unique_ptr<Image> makeBackground(Size size) {
    const TexturePtr own =
        SidePanel::coursePicture(&UserCourse::playerCustomRightBG, Constants::CUSTOM_UI_RIGHT_BG);
    auto background = std::make_unique<Image>(own ? Skin::picture(own) : Skin::flat(PLAIN_BACKGROUND));
    background->setSize(size.width, size.height);
    // The score's flags hide under this panel.
    background->blockTouches();
    return background;
}

} // namespace

PlayerRightCanvas::PlayerRightCanvas(double x, double y, double width, double height)
    : _builtBounds{x, y, width, height},
      _fretboard(add<Fretboard>(0, toInt(SidePanel::BAND_TOP_RATIO * height), width,
                                toInt(SidePanel::BAND_HEIGHT_RATIO * height), *this)),
      _fretNumbers(add<Sprite>()),
      _hand(add<Image>()) {
    setBounds(_builtBounds);
    // The other children were added in the initialiser list, so the background goes in at index 0
    // to lie behind them.
    addChild(makeBackground(size()), 0);
    _fretNumbers.setY(SidePanel::BAND_BOTTOM_RATIO * height);
}

PlayerRightCanvas::~PlayerRightCanvas() = default;

void PlayerRightCanvas::reset() {
    _fretboard.clear();
}

void PlayerRightCanvas::showHand() {
    SidePanel::showHand(_hand, AppContext::appAssets()->playerRightHand(), *this);
    _hand.setX(_builtBounds.width - _hand.width() - SidePanel::HAND_MARGIN);
}

bool PlayerRightCanvas::toggle() {
    _isMinimized = !_isMinimized;
    AnimationClock& clock = Stage::current().animations();
    // A toggle during a slide drops the running tween, and the panel turns round from where it is.
    clock.removeTweens(*this);
    clock.tween(*this, SidePanel::SLIDE)
        .x(_isMinimized ? stageWidth() : _builtBounds.x)
        .width(_isMinimized ? 0 : _builtBounds.width);
    return _isMinimized;
}

void PlayerRightCanvas::drawFrets(int minFret, int maxFret) {
    // Stores the new range and compares it with the former one, so a repeated range keeps its
    // labels.
    if (std::exchange(_frets, {minFret, maxFret}) == std::pair(minFret, maxFret))
        return;
    _fretNumbers.disposeChildren();
    const double column = _fretboard.fretWidth();
    const TextFormat format{.font = FontFamily::ANTON, .size = column / 2, .embedFonts = true};
    // With maxFret 7 and columns 80 wide, labels 7, 6, 5 stand at x 40, 120, 200.
    for (int k = 0; k < Fretboard::NUM_OF_FRETS; ++k)
        _fretNumbers.add<Label>(std::to_string(maxFret - k), format).setX(k * column + column / 2);
}

void PlayerRightCanvas::startTuner() {
    // A second start replaces the head instead of stacking another.
    _tunerContainer.dispose();
    _tunerContainer = add<GuitarHead>(Size{_builtBounds.width, _builtBounds.height});
}

} // namespace fretzel
