#pragma once

#include "platform/controls/Container.h"
#include "ui/comps/results/LeaderboardMerge.h"

namespace fretzel {

/// The five best results of a lesson, with the user's own merged in. It asks the server once, and shows a
/// loading indicator until an answer with leaders has come.
class Leaderboard final : public Container {
public:
    /// `own` is taken now, because a social login for a share empties the game's scoring.
    Leaderboard(Size size, const std::string& trackId, LeaderboardEntry own);

private:
    void renderLeaderboard(const std::string& trackId);
    void addTitle();
    void renderLeaderboardScore(const nlohmann::json& answer);

    LeaderboardEntry _own;
    Weak<DisplayObject> _loading;
};

} // namespace fretzel
