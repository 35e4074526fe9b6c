/*
 * Counts misses that follow one another and waits on a clock for a first sound, and interrupts the
 * lesson with a popup when either goes badly. Both paths pause the lesson, show the popup and
 * leave it to the button's callback to resume. The miss prompt also stops the no-input wait, which
 * its callbacks start afresh.
 */
#include "ui/player/PlayerPrompts.h"

#include "context/AppContext.h"
#include "core/PolyphonicProcessor.h"
#include "dictionary/Dictionary.h"
#include "game/GameContext.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "ui/comps/popups/TwoButtonsPopup.h"
#include "ui/player/LessonReports.h"
#include "utils/FretzelEvents.h"

namespace fretzel {

PlayerPrompts::PlayerPrompts(AppScreen& screen, Actions actions)
    : Owner(&screen), _screen(screen), _actions(std::move(actions)) {
    FretzelEvents::dispatcher().hit.connect(this, [this](const ElementEvent&) { onHit(); });
    FretzelEvents::dispatcher().miss.connect(this, [this](const ElementEvent&) { onMiss(); });
}

void PlayerPrompts::startNoInputTimer() {
    // Restarts the wait from zero: called again 7 seconds in, it ends at 17 and not at 10.
    stopNoInputTimer();
    Runtime::clock().after(_tenSecTimer, NO_INPUT_TIME, [this] { checkNoInputTimer(); });
}

void PlayerPrompts::resetNoInput() {
    stopNoInputTimer();
    _isMicPopupShowed = false;
}

bool PlayerPrompts::dismiss() {
    // With both prompts open, one call closes the miss prompt and leaves the other for the next
    // call.
    if (_tenMissInRowPop) {
        FZPopupManager::hide(*_tenMissInRowPop);
        okCallback();
        return true;
    }
    if (_tenSecPopup) {
        FZPopupManager::hide(*_tenSecPopup);
        tenSecondsCallback();
        return true;
    }
    return false;
}

void PlayerPrompts::onMiss() {
    // One long frame can bring any number of misses, and they are to raise one prompt.
    if (_tenMissInRowPop || !GameContext::showMissPopup() || AppContext::polyphonicProcessor()->isNoMicMode())
        return;
    // The count goes up inside the trace call, so the line cannot be dropped as mere logging.
    trace("miss: ", ++_missInRow);
    // Equality is enough, because showTenMisses sets the count back to 0 and the next prompt needs
    // ten more misses.
    if (_missInRow == MISSES_TO_PROMPT)
        showTenMisses();
}

void PlayerPrompts::showTenMisses() {
    stopNoInputTimer();
    clearMisses();
    _actions.pauseLesson();
    const auto ok = [this] { okCallback(); };
    _tenMissInRowPop = _screen.showPopup<TwoButtonsPopup>(
        AppContext::getText(Dictionary::LBL_PLAYER_SCREEN_10_MISSES_TXT),
        AppContext::getText(Dictionary::BTN_PLAYER_SCREEN_DONT_SHOW_AGAIN_TXT),
        AppContext::getText(Dictionary::BTN_PLAYER_SCREEN_10_MISSES_OK_TXT), this,
        [this] { dontShowCallback(); }, ok, ok);
    // The rest of the lane's frame may begin a practice wait, whose end would resume the track behind the
    // prompt.
    Runtime::clock().post(*_tenMissInRowPop, _actions.pauseLesson);
}

void PlayerPrompts::okCallback() {
    startNoInputTimer();
    _actions.showHitHereCallout();
    _actions.resumeLesson();
}

void PlayerPrompts::dontShowCallback() {
    startNoInputTimer();
    // onMiss asks for this setting before it counts, so misses are no longer added up.
    GameContext::setShowMissPopup(false);
    _actions.resumeLesson();
}

void PlayerPrompts::checkNoInputTimer() {
    const auto engine = AppContext::polyphonicProcessor();
    // The flag stays set after the popup closes, so later waits end here until resetNoInput clears
    // it.
    if (_isMicPopupShowed || engine->isMicSampled() || engine->isNoMicMode())
        return;
    _actions.pauseLesson();
    const auto closed = [this] { tenSecondsCallback(); };
    _tenSecPopup = _screen.showPopup<OneButtonPopup>(
        AppContext::getText(Dictionary::LBL_PLAYER_SCREEN_10_SECONDS_NO_SOUND_TXT),
        AppContext::getText(Dictionary::BTN_PLAYER_SCREEN_10_SECONDS_NOT_PLAYED_OK_TXT), this, closed,
        closed);
    _isMicPopupShowed = true;
}

void PlayerPrompts::tenSecondsCallback() {
    const bool isTuner = _actions.isTuner();
    // While the tuner is open the lesson stays paused, and closing the prompt is just reported.
    if (!isTuner)
        _actions.resumeLesson();
    LessonReports::noInputPromptClosed(isTuner);
}

} // namespace fretzel
