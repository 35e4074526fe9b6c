#pragma once

#include "platform/runtime/ISoundChannel.h"
#include "ui/comps/results/ResultsButtons.h"
#include "ui/screens/AppScreen.h"
#include "ui/screens/PlayEndModel.h"
#include "ui/screens/ShareRoad.h"

namespace fretzel {

class Scoring;

/// The results of the lesson that has just ended, its leaderboard and the ways on.
/// It needs a current lesson and the game's scoring.
class PlayEndScreen final : public AppScreen {
public:
    void navToMarketScreen() { navigate(NAV_MARKET_SCREEN); }
    /// The player starts the current lesson, or opens on the lesson list when there is none.
    void navToPlayerScreen() { navigate(NAV_PLAYER_SCREEN); }

private:
    void initialize() override;
    void draw() override;

    void playOutcomeSound();
    /// Decides the outcome, plays its sound, and shows the card in the middle of `room`.
    void fillEndTrackData(const Rect& room, const Scoring& scoring);
    void createLeadboard(const Scoring& scoring);
    void choose(ResultsButtons::Choice choice);

    PlayEndModel _playEndModel{*this};
    std::optional<ShareRoad> _shareRoad;
    SoundChannelPtr _soundChan;
};

} // namespace fretzel
