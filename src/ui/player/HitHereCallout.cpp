/*
 * Opens a callout above an anchor, swaps it for praise when a hit comes, and after the praise
 * decides whether to tell once more. `open` serves both texts and replaces whatever stands, so one
 * callout at most is held in `_callout`. `_isPraising` spans the time from a hit to `endPraise` or
 * `stopTimer`. The delay between hit and `endPraise` hangs on `_timer`, so cancelling that stops
 * the follow-up without touching the callout.
 */
#include "ui/player/HitHereCallout.h"

#include "context/AppContext.h"
#include "dictionary/Dictionary.h"
#include "platform/controls/Label.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"
#include "ui/theme/FontFamily.h"
#include "ui/theme/FretzelMobileTheme.h"

namespace fretzel {
namespace {

/// Of the stage's width.
constexpr double TEXT_SIZE_RATIO = 0.018;
constexpr double MAX_WIDTH_RATIO = 0.145;
/// Of the text size. The height makes room for two lines.
constexpr double MAX_HEIGHT_RATIO = 2.5;
constexpr double PADDING_RATIO = 0.4;

constexpr Color PRAISE_COLOR = 0x00B100;
constexpr double CALLOUT_ALPHA = 0.85;
constexpr Milliseconds PRAISE_TIME{3000};

constexpr Color GROUND_COLOR = 0x0C0C0C;
constexpr Color EDGE_COLOR = 0x00BCD6;

/// Darker than the theme's callouts and edged, so that it stands out from the wood.
Skin makeGround() {
    constexpr int SIDE = 48;
    constexpr int CORNER = 16;
    constexpr int EDGE = 4;
    constexpr double SCALE = 0.5;
    Bitmap ground(SIDE, SIDE);
    ground.fillRect({0, 0, SIDE, SIDE}, EDGE_COLOR, 1, CORNER);
    // The inner corner is the outer one less the edge, 16 - 4 = 12, so that the edge keeps an even
    // width round the bends.
    ground.fillRect({EDGE, EDGE, SIDE - 2 * EDGE, SIDE - 2 * EDGE}, GROUND_COLOR, 1, CORNER - EDGE);
    return Skin::sliced(Texture::fromBitmap(ground), {CORNER, CORNER, SIDE - 2 * CORNER, SIDE - 2 * CORNER},
                        SCALE);
}

} // namespace

HitHereCallout::HitHereCallout(DisplayObject& anchor)
    : Owner(&anchor), _anchor(anchor), _ground(makeGround()) {}

void HitHereCallout::show() {
    open(Dictionary::MSG_HIT_HERE_CALLOUT, FretzelMobileTheme::LIGHT_TEXT_COLOR);
}

// Without `isEndLesson` a running praise timer goes on, so `endPraise` still comes and may open
// the callout again.
void HitHereCallout::hide(bool isEndLesson) {
    if (_callout && isEndLesson)
        _timer.cancelAll();
    _callout.dispose();
}

void HitHereCallout::handleHit() {
    if (!_callout || _isPraising)
        return;
    open(Dictionary::MSG_HIT_HERE_CALLOUT_GOOD_JOB, PRAISE_COLOR);
    // Keeps further hits from restarting the three seconds.
    _isPraising = true;
    Runtime::clock().after(_timer, PRAISE_TIME, [this] { endPraise(); });
}

void HitHereCallout::stopTimer() {
    _timer.cancelAll();
    _isPraising = false;
}

void HitHereCallout::open(std::string_view textKey, Color color) {
    _callout.dispose();
    const TextFormat format{.font = FontFamily::HELVETICA_NEUE_LT,
                            .size = TEXT_SIZE_RATIO * stageWidth(),
                            .color = color,
                            .bold = true,
                            .align = TextAlign::Center};
    auto label = std::make_unique<Label>(AppContext::getText(textKey), Dictionary::withEmbedFonts(format));
    label->setWordWrap(true);
    label->setMaxWidth(MAX_WIDTH_RATIO * stageWidth());
    label->setMaxHeight(MAX_HEIGHT_RATIO * format.size);

    _callout = Callout::show(std::move(label), _anchor, Callout::Side::Top, false);
    _callout->setBackground(_ground);
    _callout->setArrow(Callout::Side::Bottom, {}); // The anchor is an arrow itself.
    _callout->setPadding(Padding::all(PADDING_RATIO * format.size));
    _callout->setAlpha(CALLOUT_ALPHA);
    _callout->setCloseOnTouchOutside(false);
}

void HitHereCallout::endPraise() {
    _isPraising = false;
    _callout.dispose();
    // Flips with each praise: the first makes it true and brings the prompt back, the second makes
    // it false and leaves the lane quiet.
    _hasToldAgain = !_hasToldAgain;
    if (_hasToldAgain)
        show();
}

} // namespace fretzel
