/*
 * Announces results through the shared event dispatcher, with flags on the element that keep a hit
 * and a sustain hit from being announced twice. A lesson reset turns practice mode back on and
 * resets its timer.
 */
#include "game/GameStatus.h"

#include "context/AppContext.h"
#include "game/GameContext.h"
#include "model/GRPElement.h"
#include "model/UserTrack.h"
#include "platform/runtime/Log.h"
#include "utils/FretzelEvents.h"

namespace fretzel {

GameStatus::GameStatus() {
    FretzelEvents::dispatcher().resetLesson.connect(_listening, [this] {
        _practiceDisabled = false;
        GameContext::resetPracticeTimer();
    });
}

bool GameStatus::isPractice() const {
    const auto track = AppContext::track();
    return track && track->practice() && !_practiceDisabled;
}

void GameStatus::updateStatus(GRPElement& elem) {
    auto& events = FretzelEvents::dispatcher();
    if (elem.isSustainMatched() && !elem.sustainScoreProcessed()) {
        // Set before the dispatch, so that a listener that calls this again does not announce the
        // same sustain hit twice.
        elem.setSustainScoreProcessed(true);
        trace("dispatch event");
        events.sustainHit.dispatch({elem});
    } else if (elem.isMatched() && !elem.hitScoreProcessed()) {
        elem.setHitScoreProcessed(true);
        events.hit.dispatch({elem});
    } else {
        events.miss.dispatch({elem});
    }
}

} // namespace fretzel
