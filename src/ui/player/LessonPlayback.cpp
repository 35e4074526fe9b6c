/*
 * Picks between two clocks on each call: the countdown while a practice wait is on, and the audio
 * player otherwise. The player is fetched anew each time and may be null.
 */
#include "ui/player/LessonPlayback.h"

#include "audio/MP3Player.h"
#include "context/AppContext.h"
#include "game/GameContext.h"
#include "platform/runtime/Numbers.h"

namespace fretzel::LessonPlayback {

bool isRunning() {
    if (GameContext::isPracticePaused())
        return !GameContext::isPracticeOnHalt();
    const auto player = AppContext::audioPlayer();
    return player && player->isPlaying();
}

void pause() {
    if (GameContext::isPracticePaused())
        GameContext::pausePracticeTimer();
    else if (isRunning())
        AppContext::audioPlayer()->pause();
}

void resume() {
    if (GameContext::isPracticePaused())
        GameContext::resumePracticeTimer();
    else if (const auto player = AppContext::audioPlayer(); player && !player->isPlaying())
        player->resume();
}

// The check in `hasBegun` comes first, so a null player is not dereferenced, and a length of zero
// gives 0. At 45000 ms of 180000 the result is 25.
int progress() {
    const auto player = AppContext::audioPlayer();
    return hasBegun() && player->getLength() > 0 ? toInt(100.0 * player->getTimeInMs() / player->getLength())
                                                 : 0;
}

bool hasBegun() {
    const auto player = AppContext::audioPlayer();
    return player && player->getTimeInMs() > 0;
}

} // namespace fretzel::LessonPlayback
