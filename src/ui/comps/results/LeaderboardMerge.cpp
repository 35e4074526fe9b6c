/*
 * Joins the server's leaders and the user's own result into a list of fixed length. The merge
 * relies on the leaders coming best first, the order in which the answer lists them.
 */
#include "ui/comps/results/LeaderboardMerge.h"

#include "model/User.h"
#include "platform/runtime/Numbers.h"

#include <cmath>
#include <ranges>

namespace fretzel {

std::optional<LeaderboardEntries> readLeaders(const Json& answer) {
    const Json& records = JsonUtil::field(JsonUtil::object(answer, "board"), "leaders");
    if (!records.is_array())
        return std::nullopt;

    LeaderboardEntries leaders;
    for (const Json& record : records | std::views::take(LEADERBOARD_PLACES))
        leaders.push_back({JsonUtil::text(record, "name"), JsonUtil::integer(record, "score"),
                           JsonUtil::text(record, "image_url")});
    return leaders;
}

LeaderboardEntry entryOf(const User& user, double totalScore) {
    const std::string email = user.email();
    // An address without an @ serves as the name whole, since substr then runs to the end. Adding
    // a half before the floor rounds 86.5 up to 87.
    return {user.stageName().value_or(email.substr(0, email.find('@'))), toInt(std::floor(totalScore + 0.5)),
            user.profileImageUrl().value_or("")};
}

LeaderboardEntries mergeLeaderboard(LeaderboardEntries leaders, const LeaderboardEntry& own) {
    const auto place = std::ranges::find_if(
        leaders, [&](const LeaderboardEntry& leader) { return own.score >= leader.score; });
    // The test for the end comes first, because an own score below every leader's leaves no entry
    // to look at.
    const bool isListed = place != leaders.end() && place->score == own.score && place->name == own.name;
    if (!isListed)
        leaders.insert(place, own);
    // Five leaders and an inserted result make six, so the last drops out; that is the own result
    // itself when it beats nobody.
    leaders.resize(LEADERBOARD_PLACES);
    return leaders;
}

} // namespace fretzel
