#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

namespace fretzel {

class User;

struct LeaderboardEntry {
    std::string name;
    int score = 0;
    /// Empty for the default avatar.
    std::string imageUrl;

    bool operator==(const LeaderboardEntry&) const = default;
};

using LeaderboardEntries = std::vector<LeaderboardEntry>;

inline constexpr std::size_t LEADERBOARD_PLACES = 5;

/// The best entries of the server's answer, best first; none when it has no list of leaders.
[[nodiscard]] std::optional<LeaderboardEntries> readLeaders(const nlohmann::json& answer);

/// The user's own result, rounded as it was for the server.
[[nodiscard]] LeaderboardEntry entryOf(const User& user, double totalScore);

/// One entry for each place: the leaders with `own` above the first that it beats or ties with, unless that
/// one is the same result under the same name. Places that nobody takes get empty entries.
[[nodiscard]] LeaderboardEntries mergeLeaderboard(LeaderboardEntries leaders, const LeaderboardEntry& own);

} // namespace fretzel
