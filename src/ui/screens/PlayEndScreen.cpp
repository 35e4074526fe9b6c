/*
 * Builds the results view and routes its buttons. `draw` reads the scoring, lets the model decide
 * the outcome, plays the matching sound and places the card, with a leaderboard beside it when
 * online. A pressed button arrives in `choose`, which silences the sound before it shares or
 * leaves the screen.
 */
#include "ui/screens/PlayEndScreen.h"

#include "context/AppContext.h"
#include "game/GameContext.h"
#include "game/GameStatus.h"
#include "model/UserTrack.h"
#include "platform/runtime/Runtime.h"
#include "ui/comps/results/Leaderboard.h"
#include "ui/comps/results/ResultsCard.h"
#include "ui/theme/IAppAssets.h"

namespace fretzel {
namespace {

/// Of the stage's width.
constexpr double LEADERBOARD_WIDTH_RATIO = 0.33;
/// Of the card's height.
constexpr double LEADERBOARD_HEIGHT_RATIO = 0.9;

} // namespace

void PlayEndScreen::initialize() {
    setBackButtonHandler([this] {
        // Without a current track the player opens on its lesson list; leaving the track set would
        // start the same lesson again.
        AppContext::setTrack(nullptr);
        navToPlayerScreen();
    });
}

void PlayEndScreen::draw() {
    const Scoring& scoring = *GameContext::getGameStatus().scoring();
    const bool isOnline = !AppContext::isOfflineMode() && AppContext::isInternetConnected();

    // On a stage 1000 wide the card is centred in the left 670 when online, leaving 330 for the
    // leaderboard. Offline it is centred in the full 1000.
    fillEndTrackData({0, 0, width() * (isOnline ? 1 - LEADERBOARD_WIDTH_RATIO : 1), height()}, scoring);
    if (isOnline)
        createLeadboard(scoring);
}

void PlayEndScreen::playOutcomeSound() {
    const auto assets = AppContext::appAssets();
    _soundChan = Runtime::speaker().play(_playEndModel.passed() ? assets->successCls() : assets->failCls(),
                                         GameContext::volume());
}

void PlayEndScreen::fillEndTrackData(const Rect& room, const Scoring& scoring) {
    // Must come before the sound and the card, since both depend on the outcome, which is PASSED
    // until it has been decided.
    _playEndModel.init();
    playOutcomeSound();

    auto& card = add<ResultsCard>(ResultsCard::sizeOn(size()), _playEndModel, scoring, *AppContext::track());
    card.centerOn(room.center());

    auto& buttons = card.add<ResultsButtons>(card.buttonArea().width, _playEndModel);
    buttons.centerOn(card.buttonArea().center());
    buttons.chosen.connect(this, std::bind_front(&PlayEndScreen::choose, this));
    _shareRoad.emplace(*this, _playEndModel, buttons.shareButton());
}

void PlayEndScreen::createLeadboard(const Scoring& scoring) {
    // The panel follows the card's height: a card 500 high gives a panel of 450, centred
    // vertically at the right edge.
    const Size panel{width() * LEADERBOARD_WIDTH_RATIO,
                     ResultsCard::sizeOn(size()).height * LEADERBOARD_HEIGHT_RATIO};
    add<Leaderboard>(panel, AppContext::track()->trackId(),
                     entryOf(*AppContext::user(), scoring.totalScore()))
        .setPosition(width() - panel.width, (height() - panel.height) / 2);
}

void PlayEndScreen::choose(ResultsButtons::Choice choice) {
    using enum ResultsButtons::Choice;
    _soundChan->stop();
    switch (choice) {
    case BackToCourses:
        AppContext::setAudioPlayer(nullptr);
        return navToMarketScreen();
    case Share:
        return _shareRoad->start();
    // The track and its tempo stay as they are, so the player starts the same lesson at the same
    // speed.
    case TryAgain:
        return navToPlayerScreen();
    case NextStep:
        return _playEndModel.nextStepAction();
    }
}

} // namespace fretzel
