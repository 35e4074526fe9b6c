/*
 * Keeps the shared game state in one replaceable object, to which the static calls are forwarded.
 * The volume is read from the key-value store once and then cached; a change goes to the cache,
 * the audio player and the store.
 */
#include "game/GameContext.h"

#include "audio/MP3Player.h"
#include "context/AppContext.h"
#include "context/Constants.h"
#include "platform/runtime/Runtime.h"
#include "utils/PracticeTimer.h"

#include <optional>
#include <utility>

namespace fretzel {
namespace {

constexpr char VOLUME_KEY[] = "volume";
constexpr double DEFAULT_VOLUME = 0.5;

struct State {
    std::optional<double> volume;
    bool showMissPopup = true;
    GameStatus status;
    PracticeTimer practiceTimer;
};

// The state sits behind a pointer so that a reset can swap all of it at once.
std::unique_ptr<State>& holder() {
    static auto instance = std::make_unique<State>();
    return instance;
}

State& state() {
    return *holder();
}

} // namespace

void GameContext::reset() {
    // The old state is destroyed only at the end of this function, when the new one is already in
    // place, so a call to this class during that destruction reaches the new state.
    const auto previous = std::exchange(holder(), std::make_unique<State>());
}

GameStatus& GameContext::getGameStatus() {
    return state().status;
}

IKeyValueStore* GameContext::getLocalStorage() {
    return Runtime::openStore(Constants::PERSISTENCY_KEY);
}

double GameContext::storedNumber(const std::string& key, double unset) {
    const IKeyValueStore* store = getLocalStorage();
    // Without a store this is a null JSON value, which is no number and so ends in `unset`, as a
    // stored text does.
    const nlohmann::json value = store ? store->get(key) : nlohmann::json();
    return value.is_number() ? value.get<double>() : unset;
}

void GameContext::storeNumber(const std::string& key, double value) {
    if (IKeyValueStore* store = getLocalStorage()) {
        store->set(key, value);
        store->flush();
    }
}

double GameContext::volume() {
    // Tests for a cached value, not for its size: a volume of 0 counts as set and is not read
    // again.
    if (!state().volume)
        state().volume = storedNumber(VOLUME_KEY, DEFAULT_VOLUME);
    return *state().volume;
}

void GameContext::setVolume(double volume) {
    // Cached first, so the volume holds for this state even when there is no player or no store.
    state().volume = volume;
    if (const auto player = AppContext::audioPlayer())
        player->setPlaybackVolume(volume);
    storeNumber(VOLUME_KEY, volume);
}

bool GameContext::showMissPopup() {
    return state().showMissPopup;
}

void GameContext::setShowMissPopup(bool show) {
    state().showMissPopup = show;
}

void GameContext::startPracticeTimer(std::shared_ptr<GRPElement> element) {
    state().practiceTimer.start(std::move(element));
}

void GameContext::pausePracticeTimer() {
    state().practiceTimer.pause();
}

void GameContext::resumePracticeTimer() {
    state().practiceTimer.resume();
}

void GameContext::killPracticeTimer(bool shouldStartPlaying) {
    state().practiceTimer.kill(shouldStartPlaying);
}

bool GameContext::isPracticePaused() {
    return state().practiceTimer.isPracticePause();
}

bool GameContext::isPracticeOnHalt() {
    return state().practiceTimer.isOnHalt();
}

void GameContext::dismissPracticeMode() {
    state().status.dismissPracticeMode();
    state().practiceTimer.dismiss();
}

void GameContext::resetPracticeTimer() {
    state().practiceTimer.reset();
}

} // namespace fretzel
