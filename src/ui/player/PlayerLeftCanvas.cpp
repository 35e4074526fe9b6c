/*
 * Manages the left panel of the player, which switches between playing a lesson and tuning. The
 * sound hole, the lane, the frets tab and the hand exist from construction, while the score and
 * the tuning panel are built on first use and then kept. Starting the tuner hides the lesson's
 * widgets, and the tuning panel's `cleared` signal or the next lesson brings them back. The tab
 * also slides the right side in and out through a callback supplied by the owner.
 */
#include "ui/player/PlayerLeftCanvas.h"

#include "context/AppContext.h"
#include "model/UserTrack.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Numbers.h"
#include "ui/player/BubbleArea.h"
#include "ui/player/LeftPanelTuning.h"
#include "ui/player/ScoreUI.h"
#include "ui/player/SidePanel.h"
#include "ui/theme/FretzelMobileTheme.h"
#include "ui/theme/IAppAssets.h"

namespace fretzel {
namespace {

/// Of the panel's height.
constexpr double SOUND_HOLE_HEIGHT_RATIO = 0.7;
constexpr double THEMED_SOUND_HOLE_HEIGHT_RATIO = 0.65;
/// Of the stage's width.
constexpr double TAB_WIDTH_RATIO = 0.044;
/// Of the panel's width, and of the height below the header.
constexpr double SCORE_WIDTH_RATIO = 1 / 3.5;
constexpr double SCORE_HEIGHT_RATIO = 0.2125;

std::unique_ptr<Image> makeSoundHole(Size panel) {
    const auto assets = AppContext::appAssets();
    // The course's own picture wins, then the theme's, then the standard one. Either of the first
    // two is drawn at the smaller themed height.
    TexturePtr themed =
        SidePanel::coursePicture(&UserCourse::soundHoleIconUrl, Constants::CUSTOM_UI_SOUND_HOLE);
    if (!themed && AppContext::customTheme() == Constants::THEME_KX)
        themed = assets->kxSoundhole();
    auto hole = std::make_unique<Image>(themed ? themed : assets->playerSoundHole());
    hole->scaleToHeight((themed ? THEMED_SOUND_HOLE_HEIGHT_RATIO : SOUND_HOLE_HEIGHT_RATIO) * panel.height)
        .centerOn({panel.width / 2, panel.height / 2});
    return hole;
}

std::unique_ptr<BubbleArea> makeLane(Size panel) {
    // Rounding the band to whole units first lets the top be computed from the height the lane
    // really gets, so it stays centred in the panel.
    const int height = toInt(SidePanel::BAND_HEIGHT_RATIO * panel.height);
    return std::make_unique<BubbleArea>(0, toInt((panel.height - height) / 2), panel.width, height);
}

} // namespace

PlayerLeftCanvas::PlayerLeftCanvas(double x, double y, double width, double height,
                                   ToggleRightSide toggleRightSide)
    : _toggleRightSide(std::move(toggleRightSide)),
      _soundHole(addChild(makeSoundHole({width, height}))),
      _lane(addChild(makeLane({width, height}))),
      _fretsTab(add<Image>(AppContext::appAssets()->playerHideFrets())),
      _hand(add<Image>()) {
    setBounds({x, y, width, height});
    // Index 0 lays the course's background behind the children that the initialisers have added.
    if (TexturePtr own =
            SidePanel::coursePicture(&UserCourse::playerCustomLeftBG, Constants::CUSTOM_UI_LEFT_BG))
        addChild(std::make_unique<Image>(std::move(own)), 0).setSize(width, height);

    _fretsTab.scaleToWidth(TAB_WIDTH_RATIO * stageWidth());
    _fretsTab.setPosition(width - _fretsTab.width(), SidePanel::BAND_BOTTOM_RATIO * height);
    _fretsTab.setVisible(false);
    _fretsTab.onTap(this, [this] { manualHideShowFB(); });
    _hand.setX(SidePanel::HAND_MARGIN);
}

PlayerLeftCanvas::~PlayerLeftCanvas() = default;

// The score is built for the first lesson and merely reset for later ones. Its position needs its
// formatted width, so `scoreXAt` can be called only after `_score` is set.
void PlayerLeftCanvas::startLesson() {
    if (_score) {
        _score->reset();
    } else {
        const double belowHeader = stageHeight() * (1 - FretzelMobileTheme::HEADER_STAGE_HEIGHT_RATIO);
        _score = add<ScoreUI>(toInt(SCORE_WIDTH_RATIO * width()), toInt(SCORE_HEIGHT_RATIO * belowHeader));
        _score->setX(scoreXAt(width()));
    }
    showLessonWidgets();
    _lane.startLesson();

    const auto assets = AppContext::appAssets();
    const auto track = AppContext::track();
    // Without a current track the plain hand is shown.
    SidePanel::showHand(_hand, track && track->pick() ? assets->playerLeftPick() : assets->playerLeftHand(),
                        *this);
}

void PlayerLeftCanvas::handleAudioLoaded() {
    _lane.handleAudioLoaded();
}

void PlayerLeftCanvas::manualHideShowFB() {
    // The callback does the toggling and returns whether the right side is now out; the tab's
    // picture and the new positions follow from that answer.
    const bool isOut = _toggleRightSide();
    const auto assets = AppContext::appAssets();
    _fretsTab.setTexture(isOut ? assets->playerShowFrets() : assets->playerHideFrets());

    const auto slide = [](DisplayObject& widget, double x) {
        // A tap during a slide would otherwise leave two tweens pulling the same widget to
        // different places.
        Stage::current().animations().removeTweens(widget);
        Stage::current().animations().tween(widget, SidePanel::SLIDE).x(x);
    };
    // With the right side out, the tab and score move to the stage's right edge; otherwise they
    // return to the panel's.
    const double edge = isOut ? stageWidth() : width();
    slide(_fretsTab, edge - _fretsTab.width());
    if (_score)
        slide(*_score, scoreXAt(edge));
}

void PlayerLeftCanvas::startTuner(const Tuner::StringNames& names, bool isTemporal) {
    // A temporal tuning hides the score as well, while any other leaves it as it is.
    hideLessonWidgets(isTemporal);
    if (!_tuning) {
        _tuning = add<LeftPanelTuning>(size(), _soundHole.bounds().center());
        // Connected once, when the panel is built, so later tunings do not add further handlers.
        _tuning->cleared.connect(this, [this] { showLessonWidgets(); });
    }
    _tuning->startTuner(isTemporal);
    _lane.startTuner(names, isTemporal);
}

void PlayerLeftCanvas::hideLessonWidgets(bool withScore) {
    _hand.setVisible(false);
    _fretsTab.setVisible(false);
    if (_score && withScore)
        _score->setVisible(false);
}

// The hand is left out on purpose of the signature: it comes back through `startLesson`, which
// also picks its picture.
void PlayerLeftCanvas::showLessonWidgets() {
    _fretsTab.setVisible(true);
    if (_score)
        _score->setVisible(true);
}

// Aligns the score to the right, with its right padding reaching past the edge. For an edge at
// 400, a width of 100 and a padding of 10, x is 310. `_score` must exist.
double PlayerLeftCanvas::scoreXAt(double edge) const {
    return edge - _score->getFormattedWidth() + _score->paddingRight();
}

} // namespace fretzel
