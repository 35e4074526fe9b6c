#pragma once

#include "game/GameStatus.h"

#include <memory>
#include <string>

namespace fretzel {

class IKeyValueStore;

/// The game state that the recognition engine, the lesson engine and the player's views share.
class GameContext {
public:
    GameContext() = delete;

    /// Brings the game state back to its start: a new status without scoring, no practice wait, the volume to
    /// be read again. A wait under way ends without resuming anything.
    static void reset();

    static GameStatus& getGameStatus();
    /// The application's one key-value store; null when it cannot be opened.
    [[nodiscard]] static IKeyValueStore* getLocalStorage();
    /// The number in that store under `key`, or `unset` when there is none.
    [[nodiscard]] static double storedNumber(const std::string& key, double unset);
    /// Writes a number there and flushes it.
    static void storeNumber(const std::string& key, double value);

    /// The playback volume from 0 to 1; 0.5 until one is set.
    [[nodiscard]] static double volume();
    /// Stores the volume and applies it to the backing track at once.
    static void setVolume(double volume);

    /// Whether ten misses in a row bring up their prompt; true at every start.
    [[nodiscard]] static bool showMissPopup();
    static void setShowMissPopup(bool show);

    // The practice wait; see `PracticeTimer`.

    /// Waits for the element of the bubble that has reached the target line.
    static void startPracticeTimer(std::shared_ptr<GRPElement> element);
    static void pausePracticeTimer();
    static void resumePracticeTimer();
    static void killPracticeTimer(bool shouldStartPlaying = true);
    /// Whether a wait is on.
    [[nodiscard]] static bool isPracticePaused();
    /// Whether a wait is on and its countdown stands still.
    [[nodiscard]] static bool isPracticeOnHalt();
    /// Switches practice mode off until the lesson is reset. End a running wait first.
    static void dismissPracticeMode();
    static void resetPracticeTimer();
};

} // namespace fretzel
