/*
 * Leads the player through a tuning run: greeting, a request for each string, praise, farewell.
 * `startTuner` builds the widgets and subscribes, `askFor` requests a string, and
 * `stringTunedSequence` praises it and then runs a step that asks for the next one or clears up.
 * `_listening` ends with the tuner's reports, while `_run` lasts until the farewell is spoken or
 * the run fails. `_sIndex` is a position in the tuning order, and `Tuner::rowOf` turns it into a
 * lane row before it is sent to others.
 */
#include "ui/player/LeftPanelTuning.h"

#include "context/AppContext.h"
#include "core/PolyphonicProcessor.h"
#include "dictionary/Dictionary.h"
#include "game/GameContext.h"
#include "platform/controls/Button.h"
#include "platform/runtime/Runtime.h"
#include "ui/comps/popups/FZPopupManager.h"
#include "ui/comps/popups/TwoButtonsPopup.h"
#include "ui/player/MessageDisc.h"
#include "ui/player/StrumFlag.h"
#include "ui/player/Tuner.h"
#include "ui/theme/FretzelMobileTheme.h"
#include "ui/theme/IAppAssets.h"

namespace fretzel {
namespace {

// Fractions of the panel's width. The skip button and the flag share their middle line.
constexpr Rect SKIP_BUTTON_AREA{0.024, 0.024, 0.27, 0.081};
constexpr double FLAG_WIDTH = 0.5;
/// A fraction of the panel's height.
constexpr double DISC_SIZE = 0.66;

constexpr Milliseconds START_VOICE_DELAY{500};
constexpr Milliseconds HIT_AGAIN_DELAY{Constants::TUNER_EVENTS_WAIT_TIME};
constexpr Milliseconds PRAISE_TIME{750};
constexpr Milliseconds LAST_PRAISE_TIME{1200};

Rect squareAround(Point centre, double side) {
    return {centre.x - side / 2, centre.y - side / 2, side, side};
}

} // namespace

LeftPanelTuning::LeftPanelTuning(Size panel, Point soundHoleCentre)
    : _discArea(squareAround(soundHoleCentre, DISC_SIZE * panel.height)),
      _skipTuneBtn(add<Button>(AppContext::getText(Dictionary::BTN_PLAYER_LEFT_CANVAS_SKIP_TUNE_SKIK_TXT),
                               FretzelMobileTheme::SKIP_BUTTON)) {
    setSize(panel.width, panel.height);
    // All four values are multiplied by the width, so the button keeps its shape whatever the
    // panel's height. A panel 400 wide gives 9.6, 9.6, 108 and 32.4.
    const auto [x, y, w, h] = SKIP_BUTTON_AREA;
    _skipTuneBtn.setBounds({x * width(), y * width(), w * width(), h * width()});
    _skipTuneBtn.triggered.connect(this, [this] { confirmSkip(); });
}

void LeftPanelTuning::startTuner(bool isTemporal) {
    AppContext::polyphonicProcessor()->setup(true);
    // The run before may still be speaking, or showing its last praise.
    stopVoice();
    _successMC.dispose();
    _blackFlagSprite.dispose();

    _tunerListen = false;
    _sIndex = 0;
    if (isTemporal)
        _skipTuneBtn.setLabel(AppContext::getText(
            AppContext::track() ? Dictionary::BTN_PLAYER_LEFT_CANVAS_SKIP_TUNE_CONTINUE_TXT
                                : Dictionary::BTN_PLAYER_LEFT_CANVAS_SKIP_TUNE_SKIK_TXT));
    _skipTuneBtn.setVisible(true);

    _blackFlagSprite = add<StrumFlag>(FLAG_WIDTH * width());
    // Its right edge meets the panel's.
    _blackFlagSprite->centerOn({width() - _blackFlagSprite->width() / 2, _skipTuneBtn.bounds().center().y});
    askFor(Tuner::firstStringName());
    _startMessage = add<MessageDisc>(_discArea, AppContext::getText(Dictionary::TUNER_START_TUNING));

    subscribe();
    Runtime::clock().after(_startTuningSoundTimer, START_VOICE_DELAY, [this] { playStartVoice(); });
}

void LeftPanelTuning::subscribe() {
    auto& events = FretzelEvents::dispatcher();
    events.tunerEnd.connect(_run, std::bind_front(&LeftPanelTuning::endTunerHandler, this));
    events.stringTuneFail.connect(_listening, std::bind_front(&LeftPanelTuning::handleFail, this));
    events.tunerRulerEnd.connect(_listening, std::bind_front(&LeftPanelTuning::handleRulerEnd, this));
}

// The end of the greeting opens the way for `handleFail` and removes the start message. Its
// callback hangs on the same owner as the delay before it, so `stopVoice` calls off the greeting
// whether it is still to come or already playing.
void LeftPanelTuning::playStartVoice() {
    playVoice(AppContext::appAssets()->startTuning(), _startTuningSoundTimer, [this] {
        _tunerListen = true;
        _startMessage.dispose();
    });
}

void LeftPanelTuning::playVoice(SoundPtr voice, OwnerRef owner, std::function<void()> onEnd) {
    _voice = Runtime::speaker().play(std::move(voice), GameContext::volume());
    _voice->completed.connect(std::move(owner), std::move(onEnd));
}

void LeftPanelTuning::stopVoice() {
    _startTuningSoundTimer.cancelAll();
    // `_voice` is emptied before the channel is stopped, and a second call finds nothing to do.
    if (const SoundChannelPtr voice = std::exchange(_voice, nullptr))
        voice->stop();
}

// Starts the waiting time for the new string and allows it one "hit again" of its own.
void LeftPanelTuning::askFor(const std::string& stringName) {
    _isHitAgain = false;
    _hitAgainTime = Runtime::clock().now();
    _blackFlagSprite->addStrum(stringName);
}

// Asks for another hit once per string at most, and not before `HIT_AGAIN_DELAY` has passed since
// the request; a fail at exactly that time is still ignored.
void LeftPanelTuning::handleFail(const StringTuneFailEvent& event) {
    if (!_tunerListen || _isHitAgain || Runtime::clock().now() - _hitAgainTime <= HIT_AGAIN_DELAY)
        return;
    _isHitAgain = true;
    _blackFlagSprite->addHitAgain(event.stringName);
}

// The last string is left out here because `endTunerHandler` praises it. After the string at
// position 2, `_sIndex` becomes 3, and once the praise is over the lane is sent `rowOf(3)`.
void LeftPanelTuning::handleRulerEnd(const TunerRulerEndEvent& event) {
    if (!event.success || event.isLast)
        return;
    // `next` is copied, since the event is only a reference and the praise ends long after this
    // call.
    stringTunedSequence(event.stringName, event.stringIndex + 1, Dictionary::TUNER_IS_TUNED_GOOD_JOB,
                        PRAISE_TIME, [this, next = event.nextStringName] {
                            _successMC.dispose();
                            FretzelEvents::dispatcher().leftPlayerCanvesEndSuccess.dispatch(
                                {.stringIndexNext = Tuner::rowOf(_sIndex)});
                            askFor(next);
                        });
}

void LeftPanelTuning::endTunerHandler(const TunerEndEvent& event) {
    _listening.cancelAll();
    if (!event.success) {
        _run.cancelAll();
        clear();
        return;
    }
    // Praise and farewell now run side by side, and either may end first. The praise clears the
    // widgets when its time is up; the voice leads to `finishTuning`.
    stringTunedSequence(event.stringName, 0, Dictionary::TUNER_YOURE_IN_TUNE, LAST_PRAISE_TIME,
                        [this] { clear(); });
    playVoice(AppContext::appAssets()->endTuning(), _run, [this] { finishTuning(); });
}

void LeftPanelTuning::stringTunedSequence(const std::string& stringName, int nextPosition,
                                          const char* messageKey, Milliseconds showTime,
                                          std::function<void()> onEnd) {
    _startMessage.dispose();
    _sIndex = nextPosition;
    _blackFlagSprite->setVisible(false);
    _successMC.dispose();
    _successMC = add<MessageDisc>(_discArea, stringName, AppContext::getText(messageKey));
    // The time counts from when the disc is open, so the opening does not shorten it. The timer
    // belongs to the disc, so disposing of the disc also drops `onEnd`.
    _successMC->opened.connect(this, [this, showTime, onEnd = std::move(onEnd)] {
        Runtime::clock().after(*_successMC, showTime, onEnd);
    });
}

void LeftPanelTuning::finishTuning() {
    _run.cancelAll();
    // The tuner is about to stop its clock, on which a praise that is still opening would hang for good.
    if (_successMC && !_successMC->isOpen())
        clear();
    _skipTuneBtn.setVisible(false);
    _skipConfirmation.dispose();
    // `isLast` tells the lane that no string follows and that it can take its target line back.
    FretzelEvents::dispatcher().leftPlayerCanvesEndSuccess.dispatch(
        {.stringIndexNext = Tuner::rowOf(_sIndex), .isLast = true});
}

void LeftPanelTuning::clear() {
    _skipTuneBtn.setVisible(false);
    _skipConfirmation.dispose();
    _startMessage.dispose();
    _successMC.dispose();
    _blackFlagSprite.dispose();
    // Sent last, so that a listener finds the widgets already gone.
    cleared.dispatch();
}

// The engine rests while the question is up, so playing cannot move the run on behind the popup.
// Answers other than the skip start it again.
void LeftPanelTuning::confirmSkip() {
    AppContext::polyphonicProcessor()->stop();
    const auto listenAgain = [] { AppContext::polyphonicProcessor()->start(); };
    _skipConfirmation = FZPopupManager::showWith<TwoButtonsPopup>(
        *this, AppContext::getText(Dictionary::MSG_PLAYER_LEFT_CANVAS_SKIP_TUNE_WARN),
        AppContext::getText(Dictionary::BTN_LOGIN_PROBLEM_CANCEL_TXT),
        AppContext::getText(Dictionary::BTN_PLAYER_LEFT_CANVAS_SKIP_TUNE_YES_SKIP), _run, listenAgain,
        [this] { handleSkipTuning(); }, listenAgain);
}

void LeftPanelTuning::handleSkipTuning() {
    // Needed before the event, as the failure path of `endTunerHandler` does not silence the
    // greeting.
    stopVoice();
    Tuner::report("Skipped tuning", {{"String index", _sIndex}});
    FretzelEvents::dispatcher().tunerEnd.dispatch({});
}

} // namespace fretzel
