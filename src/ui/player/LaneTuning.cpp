/*
 * Runs the lane's side of a tuning by answering events. `markString` sets a strum clip swinging on
 * the asked row, a successful ruler end removes it, and the left panel's event after its praise
 * marks the next row. What must stop at `tunerEnd` hangs on `_listening`; the rest hangs on the
 * object itself, because after a success it still waits for the event with `isLast`. Both ways out
 * end in `finish`, which cancels everything and draws the target line.
 */
#include "ui/player/LaneTuning.h"

#include "context/AppContext.h"
#include "platform/controls/Label.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Runtime.h"
#include "ui/player/BubbleArea.h"
#include "ui/player/Tuner.h"
#include "ui/player/TunerPictures.h"
#include "ui/player/TuningText.h"

namespace fretzel {
namespace {

/// In heights of the row's highlight.
constexpr double STRUM_HEIGHT = 7;

constexpr char ERROR_MARK_TEXTURE[] = "player_bad_string_mark";
/// A fraction of the lane's width.
constexpr double ERROR_MARK_SIZE = 0.08;
/// A fraction of the mark's size.
constexpr double ERROR_TEXT_SIZE = 0.8;
constexpr Color ERROR_GROUND = 0xDDDDDD;
constexpr Color ERROR_RED = 0xA70303;
constexpr Milliseconds ERROR_MARK_TIME{800};

// Draws the circle on the first call and afterwards takes it from the assets by its name. For a
// diameter of 50 the bitmap is 100 by 100 with a radius of 50, shown at density 2.
TexturePtr errorCircle(int diameter) {
    IAppAssets& assets = *AppContext::appAssets();
    if (!assets.getTexture(ERROR_MARK_TEXTURE)) {
        // Twice the pixels keep its edge smooth in an enlarged window.
        constexpr int DENSITY = 2;
        const double radius = DENSITY * diameter / 2.0;
        Bitmap circle(DENSITY * diameter, DENSITY * diameter);
        circle.fillCircle({radius, radius}, radius, ERROR_GROUND);
        assets.addTexture(ERROR_MARK_TEXTURE, Texture::fromBitmap(std::move(circle), DENSITY));
    }
    return assets.getTexture(ERROR_MARK_TEXTURE);
}

std::unique_ptr<Sprite> makeErrorMark(int diameter) {
    auto mark = std::make_unique<Sprite>();
    mark->setSize(diameter, diameter);
    mark->add<Image>(errorCircle(diameter));
    mark->add<Label>("X", TuningText::format(ERROR_TEXT_SIZE * diameter, ERROR_RED))
        .centerOn(mark->bounds().center());
    return mark;
}

} // namespace

LaneTuning::LaneTuning(BubbleArea& lane) : Owner(&lane), _lane(lane) {
    _lane.enterTunerMode();

    auto& events = FretzelEvents::dispatcher();
    events.stringMark.connect(_listening,
                              [this](const StringMarkEvent& event) { markString(event.stringIndex); });
    events.stringMarkError.connect(
        _listening, [this](const StringMarkEvent& event) { markErrorString(event.stringIndex); });
    events.tunerRulerEnd.connect(_listening, [this](const TunerRulerEndEvent& event) {
        if (event.success)
            _strum.dispose();
    });
    events.leftPlayerCanvesEndSuccess.connect(this, [this](const LeftCanvasEndEvent& event) {
        if (event.isLast)
            finish();
        else
            markNextString(event);
    });
    events.tunerEnd.connect(this, std::bind_front(&LaneTuning::endTunerHandler, this));
}

void LaneTuning::markString(int row) {
    _currStringIndex = row;
    const double top = _lane.rowTop(row);
    const double thickness = _lane.highlightHeight(row);
    const double height = STRUM_HEIGHT * thickness;

    _strum.dispose();
    _strum = _lane.add<FrameClip>(tunerPictures().stringStrum());
    // `top` is the clip's middle line: with a highlight 4 high, the clip is 28 high and begins 14
    // above it.
    _strum->setBounds({_lane.stringX(), top - height / 2, _lane.width(), height});
    _strum->sendToBack();
    // The clip runs on the tuner's clock, not on the stage's.
    Tuner::animationClock()->add(*_strum);

    FretzelEvents::dispatcher().stringMarkedY.dispatch({_lane.y() + top - thickness / 2});
}

// One mark shows at a time, so wrong strings are ignored until the present mark has gone. The row
// being asked for is never crossed out.
void LaneTuning::markErrorString(int row) {
    if (_errorCont || row == _currStringIndex)
        return;
    _errorCont = _lane.addChild(makeErrorMark(toInt(ERROR_MARK_SIZE * _lane.width())));
    _errorCont->setPosition(_lane.width() / 2, _lane.rowTop(row) - _errorCont->height() / 2);
    // The mark owns its timer, so disposing of it earlier takes the timer along.
    Runtime::clock().after(*_errorCont, ERROR_MARK_TIME, [mark = _errorCont] { mark.dispose(); });
}

// A failed run gets its target line back at once, as no farewell follows.
void LaneTuning::endTunerHandler(const TunerEndEvent& event) {
    _listening.cancelAll();
    _lane.leaveTunerMode();
    _strum.dispose();
    _errorCont.dispose();
    // After the last string the target line waits for the left panel's farewell.
    if (!event.success)
        finish();
}

void LaneTuning::finish() {
    cancelAll();
    _lane.drawTargetzone();
}

} // namespace fretzel
