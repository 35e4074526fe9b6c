#pragma once

#include "platform/controls/Container.h"

namespace fretzel {

/// One row of the leaderboard: place, round avatar, name and score. The first place stands out.
class LeaderboardItem final : public Container {
public:
    /// `place` counts from 1. An empty `iconUrl` stands for the default avatar; a picture that cannot be
    /// fetched leaves the row without one.
    LeaderboardItem(double w, double h, int place, const std::string& name, int score,
                    const std::string& iconUrl);

private:
    /// Puts the left part of the row, `partWidth` wide, before the score, and answers the place of the avatar
    /// in it.
    Image& addPlayer(int place, const std::string& name, double partWidth);
    /// Adds the right part of the row, and answers its width.
    double addScore(int score);
    void setImage(const std::string& url);
    /// Shows the texture that the store holds under `textureName`, drawing it from `picture` if need be.
    void showAvatar(const std::string& textureName, const Bitmap& picture);

    /// The stripes run on through all the rows of a run.
    static inline bool _nextIsBright = true;

    const bool _isFirst;
    const double _avatarUnit;
    Image* _avatar = nullptr;
};

} // namespace fretzel
