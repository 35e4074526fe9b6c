/*
 * Turns the tuner's events into the movement of a red pick, the fading of a green one and a
 * callout. The handlers work out a target and hand it to `move`, which may split the way at the
 * centre, and `slide` animates each part on the tuner's clock. `_inTween` locks the pick against
 * new moves, and a handler that must take over clears it first. `_steering` cuts an older move off
 * from the pick but lets it run out and report. A success keeps the lock until the next string is
 * asked for.
 */
#include "ui/player/TunerRuler.h"

#include "context/AppContext.h"
#include "dictionary/Dictionary.h"
#include "platform/controls/Container.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Numbers.h"
#include "ui/player/RedPickSprite.h"
#include "ui/player/Tuner.h"
#include "ui/player/TunerPictures.h"
#include "ui/player/TuningText.h"

#include <cmath>

namespace fretzel {
namespace {

// Fractions of the meter's height.
constexpr double STRIP_HEIGHT = 0.6;
constexpr double PICK_HEIGHT = 0.6;
constexpr double RED_LINE_INSET = 0.04;
constexpr double RED_LINE_HEIGHT = 0.075;

/// How far left of the meter's middle the red pick's edge lies for no deviation, in pick widths.
constexpr double ZERO_DEVIATION_OFFSET = 1 / 1.5;
constexpr double FLASH_SCALE = 1.05;
constexpr Seconds CENTRING_TIME{1};

/// A fraction of the stage's width.
constexpr double CALLOUT_TEXT_SIZE = 1.0 / 50;
constexpr double CALLOUT_ALPHA = 0.85;

} // namespace

// The centre is derived from the blue pick's width, so `_bluePick` has to be declared before
// `_pickersCenterX` in the class.
TunerRuler::TunerRuler(int w, int h)
    : _redPickSprite(add<RedPickSprite>(*this, PICK_HEIGHT * h)),
      _bluePick(add<NameBadge>(NameBadge::Shape::Pick, tunerPictures().bluePick(), PICK_HEIGHT * h)),
      _greenPick(add<NameBadge>(NameBadge::Shape::Pick, tunerPictures().greenPick(), PICK_HEIGHT * h)),
      _pickersCenterX(toInt((w - _bluePick.width()) / 2)),
      _screenCenterX(w / 2) {
    setSize(w, h);
    buildScale();
    // `buildScale` has just added its images above the picks. Raising them in this order puts
    // green over blue and blue over red.
    for (NameBadge* pick : std::initializer_list<NameBadge*>{&_redPickSprite, &_bluePick, &_greenPick}) {
        pick->setX(_pickersCenterX);
        pick->bringToFront();
    }
    _bluePick.setStringName(Tuner::firstStringName());
    _greenPick.setAlpha(0);

    auto& events = FretzelEvents::dispatcher();
    events.stringTuneSuccess.connect(_listening, std::bind_front(&TunerRuler::handleSuccess, this));
    events.stringInTune.connect(_listening, std::bind_front(&TunerRuler::handleInTune, this));
    events.stringTuneFail.connect(_listening, std::bind_front(&TunerRuler::handleFail, this));
    events.leftPlayerCanvesEndSuccess.connect(_listening, [this](const auto&) { handleNextString(); });
}

void TunerRuler::buildScale() {
    const double stripHeight = std::round(STRIP_HEIGHT * height());
    const double top = height() - stripHeight;
    const double half = width() / 2;

    add<Image>(tunerPictures().bottomDarkGrayBg()).setBounds({0, top, width(), stripHeight});
    // Added between the background and the stripes, so the stripes are drawn over the red line.
    _redPickSprite.addRedLineToOwner(_screenCenterX, top + RED_LINE_INSET * height(),
                                     RED_LINE_HEIGHT * height());
    add<Image>(tunerPictures().sargelStripesLeft()).setBounds({0, top, half, stripHeight});
    add<Image>(tunerPictures().sargelStripesRight()).setBounds({half, top, half, stripHeight});
    add<Image>(tunerPictures().centerGreenLine())
        .scaleToHeight(stripHeight)
        .centerOn({half, top + stripHeight / 2});
}

void TunerRuler::handleFail(const StringTuneFailEvent& event) {
    _keepStrumCallout.dispose();
    // The name of a string just tuned stays until the next string is asked for.
    if (!_inTween)
        _greenPick.setStringName("");
    _greenPick.setAlpha(0);
    _redPickSprite.setStringName(event.stringName);

    // With a meter 960 wide and picks of 60, `zeroX` is 480 - 40 = 440 and one hertz is 480 / 12 =
    // 40 pixels. A string 3 Hz sharp sends the pick to 560, and one 3 Hz flat to 320.
    const int zeroX = toInt(_screenCenterX - _bluePick.width() * ZERO_DEVIATION_OFFSET);
    const double pixelsPerHz = double(_screenCenterX) / NUM_OF_STEPS;
    move(toInt(zeroX + pixelsPerHz * (event.hz - event.reqHz)), MOVE_TIME,
         {.stringIndex = event.stringIndex,
          .stringName = event.stringName,
          .hz = event.hz,
          .reqHz = event.reqHz});
}

void TunerRuler::handleInTune(const StringInTuneEvent& event) {
    // Iteration 0 is either the first good reading or the reset after a fail. The pick goes to the
    // centre only on the next one, when the green pick is still at alpha 0, so this branch runs
    // once per streak.
    if (event.iteration == 0) {
        _keepStrumCallout.dispose();
    } else if (_greenPick.alpha() == 0) {
        // Lifts the lock so that the way to the centre replaces a move still showing the last
        // fail.
        _inTween = false;
        move(_pickersCenterX + 1, CENTRING_TIME,
             {.stringIndex = event.stringIndex, .stringName = event.stringName});
        showKeepStrumming();
    }
    // With a total of 6 the alpha climbs from 0 to 4/6; the last reading leaves it there, and
    // `handleSuccess` follows.
    if (event.total - event.iteration > 1)
        _greenPick.setAlpha(double(event.iteration) / event.total);
}

void TunerRuler::handleSuccess(const StringTuneSuccessEvent& event) {
    _sNextName = event.nextStringName;
    _keepStrumCallout.dispose();
    _greenPick.setStringName(event.stringName);
    _inTween = false;
    // The target lies one pixel right of the centre, so a pick on the left counts as crossing and
    // slides to the centre before the success shows. From the centre or the right it shows at
    // once.
    move(_pickersCenterX + 1, MOVE_TIME,
         {.isLast = event.isLast,
          .stringIndex = event.stringIndex,
          .stringName = event.stringName,
          .success = true});
}

void TunerRuler::handleNextString() {
    _greenPick.setAlpha(0);
    _greenPick.setStringName("");
    _bluePick.setStringName(_sNextName);
    // Ends the rest on the tuned string; from now on a fail can move the pick again.
    _inTween = false;
}

void TunerRuler::move(int x, Seconds time, TunerRulerEndEvent result) {
    if (_inTween || !isOnStage())
        return;
    _inTween = true;
    // Must come before the new `Move` takes its reference, or the new move would be cut off along
    // with the old one.
    _steering.cancelAll();
    result.nextStringName = _sNextName;
    // The clamp keeps the whole pick on the meter, however far off the string is.
    const Move move{std::clamp(x, 0, toInt(width() - _redPickSprite.width())), std::move(result), _steering};

    const double from = _redPickSprite.x();
    // A success never crosses from the right, as it ends at the centre.
    const bool crossesCentre =
        move.x > _pickersCenterX ? from < _pickersCenterX
                                 : move.x < _pickersCenterX && from > _pickersCenterX && !move.result.success;
    if (!crossesCentre) {
        finishMove(move, time);
        return;
    }
    // The line shrinks to nothing before it grows again on the other side.
    const Seconds toCentre = time * std::abs((from - _pickersCenterX) / (move.x - from));
    slide(move, _pickersCenterX, toCentre, [this, move, rest = time - toCentre] { finishMove(move, rest); });
}

void TunerRuler::finishMove(const Move& move, Seconds time) {
    // Returns without clearing `_inTween`, so the pick stays on the tuned string until
    // `handleNextString`.
    if (move.result.success) {
        showSuccess(move.result);
        return;
    }
    if (move.steering.alive())
        _redPickSprite.redLineImg(move.x < _pickersCenterX);
    // Only the move that still steers may lift the lock; an older one would open it in the middle
    // of its successor's way. Both send their result.
    slide(move, move.x, time, [this, move] {
        if (move.steering.alive())
            _inTween = false;
        FretzelEvents::dispatcher().tunerRulerEnd.dispatch(move.result);
    });
}

void TunerRuler::slide(const Move& move, int x, Seconds time, std::function<void()> onArrival) {
    RedPickSprite& pick = _redPickSprite;
    // Wraps each setter so that it stops working once a later move takes over, while the tween
    // itself still runs to `onComplete`.
    const auto steer = [&](auto setter) { return move.steering.guard(std::bind_front(setter, &pick)); };
    // The line joins the meter's centre and the pick's middle. With the centre at 480 and a pick
    // of 60, a pick at 560 gets a line from 480 that is 110 wide, and one at 320 a line from 350
    // that is 130 wide.
    const int lineX = x >= _pickersCenterX ? _screenCenterX : toInt(x + _bluePick.width() / 2);
    Tuner::animationClock()
        ->tween(pick, time)
        .ease(Ease::InOut)
        .value(pick.x(), x, steer(&RedPickSprite::setX))
        .value(pick.redLineWidth(), std::abs(x - _pickersCenterX), steer(&RedPickSprite::setRedLineWidth))
        .value(pick.redLineX(), lineX, steer(&RedPickSprite::setRedLineX))
        .onComplete(this, std::move(onArrival));
}

void TunerRuler::showSuccess(const TunerRulerEndEvent& result) {
    auto& flash = add<FrameClip>(tunerPictures().whitePic());
    flash.scaleToHeight(FLASH_SCALE * _greenPick.height()).centerOn(_greenPick.bounds().center());
    flash.setLoop(false);
    // The flash plays once and then removes itself, so nothing else has to keep track of it.
    flash.completed.connect(flash, [&flash] { flash.dispose(); });
    Tuner::animationClock()->add(flash);

    // Sets the exact centre, since a success coming from the right has not slid there.
    _redPickSprite.setX(_pickersCenterX);
    _redPickSprite.setRedLineX(_screenCenterX);
    _redPickSprite.setRedLineWidth(0);

    auto& events = FretzelEvents::dispatcher();
    events.tunerRulerEnd.dispatch(result);
    if (!result.isLast)
        return;
    // The tuner goes on judging after the last string, and its events must no longer move the
    // meter while the closing sequence runs.
    _listening.cancelAll();
    events.tunerEnd.dispatch(
        {.success = true, .stringName = result.stringName, .stringIndex = result.stringIndex});
}

void TunerRuler::showKeepStrumming() {
    // One callout at a time; the weak pointer lets a new one appear once the old one has been
    // disposed.
    if (_keepStrumCallout || !isOnStage())
        return;
    const double size = CALLOUT_TEXT_SIZE * stageWidth();
    auto text = std::make_unique<Container>(Layout::row());
    text->setPadding(Padding::symmetric(size / 6, size / 2));
    text->add<Label>(AppContext::getText(Dictionary::TUNER_KEEP_STRUMMING),
                     TuningText::format(size, TuningText::WHITE, FontFamily::HELVETICA_NEUE_LT));
    _keepStrumCallout = Callout::show(std::move(text), _greenPick, Callout::Side::Top, false);
    _keepStrumCallout->setAlpha(CALLOUT_ALPHA);
    _keepStrumCallout->setCloseOnTouchOutside(false);
}

} // namespace fretzel
