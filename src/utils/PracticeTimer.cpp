/*
 * Runs a practice wait as a small state machine. Starting pauses the track and begins one-second
 * ticks, each dispatched with the seconds left; the last one marks the element as missed and ends
 * the wait. Pausing and resuming switch between ticking and halted, and ending returns to no
 * countdown.
 */
#include "utils/PracticeTimer.h"

#include "audio/MP3Player.h"
#include "context/AppContext.h"
#include "model/GRPElement.h"
#include "platform/runtime/Runtime.h"
#include "utils/FretzelEvents.h"

namespace fretzel {

void PracticeTimer::start(std::shared_ptr<GRPElement> element) {
    _element = std::move(element);
    if (_dismiss)
        return;
    _counter = MAX_TIME_SEC;
    _practicePause = true;
    if (const auto player = AppContext::audioPlayer())
        player->pause();
    startTicking();
}

void PracticeTimer::pause() {
    if (_countdown != Countdown::Ticking)
        return;
    _timer.cancelAll();
    _countdown = Countdown::Halted;
}

void PracticeTimer::resume() {
    if (_countdown == Countdown::Halted)
        startTicking();
}

void PracticeTimer::kill(bool shouldStartPlaying) {
    if (_countdown == Countdown::None)
        return;
    // A halted wait belongs to a paused lesson, which only the user takes up again.
    const bool resumes = shouldStartPlaying && !isOnHalt();
    // `resumes` is worked out above because `isOnHalt()` reads the two fields that are cleared
    // here.
    _timer.cancelAll();
    _countdown = Countdown::None;
    _practicePause = false;
    if (const auto player = AppContext::audioPlayer(); resumes && player && !player->isPlaying())
        player->resume();
}

void PracticeTimer::dismiss() {
    _dismiss = true;
    _practicePause = false;
}

void PracticeTimer::startTicking() {
    _timer.cancelAll();
    _countdown = Countdown::Ticking;
    Runtime::clock().every(_timer, Seconds(1), [this] { tick(); });
}

void PracticeTimer::tick() {
    // From 15, the first tick reports 14 and the fifteenth reports 0.
    const bool isLast = --_counter == 0;
    if (isLast) {
        _element->setMiss();
        // Ended before the dispatch, so that a listener that starts a new wait does not have it
        // killed here.
        kill();
    }
    FretzelEvents::dispatcher().setPracticeTimer.dispatch({_counter, isLast});
}

} // namespace fretzel
