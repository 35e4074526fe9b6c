/*
 * Draws a strip with the elapsed time on the left, a bar in the middle and the total on the right.
 * The bar's rectangle is worked out once, at construction, and both labels and the fill take their
 * places from it. The total arrives through `setTotalTime`, while the elapsed time and the fill
 * are read from the audio player on every frame once `handleAudioLoaded` has been called.
 */
#include "ui/player/PlayerBottomCanvas.h"

#include "audio/MP3Player.h"
#include "context/AppContext.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"
#include "ui/theme/FontFamily.h"

#include <cmath>

namespace fretzel {
namespace {

// Of the canvas's width.
constexpr double BAR_WIDTH = 0.9;
constexpr double LABEL_WIDTH = (1 - BAR_WIDTH) / 2;
// Of its height.
constexpr double BAR_HEIGHT = 0.3;
constexpr double TEXT_SIZE = 0.72;

constexpr Color STRIP_COLOR = 0x000000;
constexpr double STRIP_ALPHA = 0.5;
constexpr Color TEXT_COLOR = 0xFFFFFF;
constexpr double BAR_ALPHA = 0.25;
constexpr Color FILL_COLOR = 0x00BCD6;

// Rounded to whole units. A canvas of 1000 by 50 gives a bar at x 50 and y 18, 900 wide and 15
// high.
Rect barArea(double w, double h) {
    const double height = std::round(BAR_HEIGHT * h);
    return {std::round(LABEL_WIDTH * w), std::round((h - height) / 2), std::trunc(BAR_WIDTH * w), height};
}

std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

} // namespace

PlayerBottomCanvas::PlayerBottomCanvas(double w, double h)
    : _bar(barArea(w, h)),
      _elapsed(add<Label>()),
      _total(add<Label>()),
      _fill(add<Image>(Skin::flat(FILL_COLOR))) {
    setBounds({0, stageHeight() - h, w, h});
    setVisible(false);

    // The strip and the empty bar go in at indices 0 and 1, which keeps them behind the labels and
    // the fill added by the initialisers.
    addChild(std::make_unique<Image>(Skin::flat(STRIP_COLOR, STRIP_ALPHA)), 0).setSize(w, h);
    addChild(std::make_unique<Image>(Skin::flat(TEXT_COLOR, BAR_ALPHA)), 1).setBounds(_bar);
    _fill.setBounds({_bar.x, _bar.y, 0, _bar.height});

    for (Label* label : {&_elapsed, &_total}) {
        label->setTextFormat({.font = FontFamily::ROPA_SANS,
                              .size = TEXT_SIZE * h,
                              .color = TEXT_COLOR,
                              .align = TextAlign::Center});
        label->setText(getDisplayTimeFromMs(0));
        label->setSize(_bar.x, h);
    }
    _total.setX(_bar.right());
}

std::string PlayerBottomCanvas::getDisplayTimeFromMs(int ms) {
    // Parts of a second are dropped, so 83999 ms reads "01:23". Minutes are not carried into
    // hours: 3600000 ms reads "60:00".
    const int seconds = std::max(ms, 0) / 1000;
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

void PlayerBottomCanvas::setTotalTime(int ms) {
    _totalTime = ms;
    _total.setText(getDisplayTimeFromMs(ms));
}

void PlayerBottomCanvas::handleAudioLoaded() {
    // A second load would otherwise leave two updates running per frame.
    _frames.cancelAll();
    Runtime::clock().everyFrame(_frames, [this](Seconds) { updateTime(); });
}

void PlayerBottomCanvas::updateTime() {
    const auto player = AppContext::audioPlayer();
    if (!player)
        return;
    const int time = player->getTimeInMs();
    _elapsed.setText(getDisplayTimeFromMs(time));
    // Until a positive total is set the fill keeps its width, which also avoids dividing by zero.
    // The clamp holds the fill within the bar: with a width of 900, 45000 ms of 180000 fill 225.
    if (_totalTime > 0)
        _fill.setWidth(std::trunc(_bar.width * std::clamp(time, 0, _totalTime) / _totalTime));
}

} // namespace fretzel
