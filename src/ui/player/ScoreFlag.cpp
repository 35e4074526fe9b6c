#include "ui/player/ScoreFlag.h"

#include "context/AppContext.h"
#include "dictionary/Dictionary.h"
#include "platform/display/Stage.h"
#include "ui/theme/FontFamily.h"
#include "ui/theme/IAppAssets.h"

namespace fretzel {
namespace {

/// Of the stage's width. The flag stands `REACH_RATIO` left of the score, or hides as far to its right.
constexpr double WIDTH_RATIO = 0.55;
constexpr double REACH_RATIO = 0.2;
/// Of the score's height.
constexpr double HEIGHT_RATIO = 0.5;
constexpr double TEXT_HEIGHT_RATIO = 0.47;
/// Of the score's width.
constexpr double TEXT_SIZE_RATIO = 1.0 / 12;

constexpr Seconds SLIDE{0.5};

double reach() {
    return REACH_RATIO * stageWidth();
}

} // namespace

ScoreFlag::ScoreFlag(Size score, TextAlign align, double marginRatio) : _label(add<Label>()) {
    setBounds({reach(), 0, WIDTH_RATIO * stageWidth(), HEIGHT_RATIO * score.height});
    addChild(std::make_unique<Image>(AppContext::appAssets()->playerTopFlag()), 0).setSize(width(), height());

    const TextFormat format{
        .font = FontFamily::ROPA_SANS, .size = TEXT_SIZE_RATIO * score.width, .italic = true, .align = align};
    _label.setTextFormat(Dictionary::withEmbedFonts(format));
    // The text keeps to the part of the flag that comes out.
    const double margin = marginRatio * score.width;
    _label.setBounds({margin, 0, reach() - margin, TEXT_HEIGHT_RATIO * score.height});
}

void ScoreFlag::show() {
    halt();
    _isHidden = false;
    setX(-reach());
}

void ScoreFlag::slideOut(std::optional<Seconds> stay) {
    halt();
    _isHidden = false;
    AnimationClock& clock = Stage::current().animations();
    clock.tween(*this, SLIDE).x(-reach()).onComplete(this, [this, &clock, stay] {
        if (stay)
            clock.delayCall(_staying, *stay, [this] { slideIn(); });
    });
}

void ScoreFlag::slideIn() {
    if (_isHidden)
        return;
    halt();
    Stage::current().animations().tween(*this, SLIDE).x(reach()).onComplete(this, [this] {
        _isHidden = true;
    });
}

void ScoreFlag::halt() {
    _staying.cancelAll();
    Stage::current().animations().removeTweens(*this);
}

} // namespace fretzel
