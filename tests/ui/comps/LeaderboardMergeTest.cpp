/*
 * Covers the path from a server answer and the user's own result to a leaderboard of five rows,
 * comparing entries as one line of text.
 */
#include "ui/comps/results/LeaderboardMerge.h"

#include "model/User.h"

#include <gtest/gtest.h>

namespace fretzel::test {
namespace {

// Entries are joined as name, score and image with a blank after each, so an unused row reads "0
// ".
std::string describe(const LeaderboardEntries& entries) {
    std::string text;
    for (const auto& [name, score, imageUrl] : entries)
        text += name + std::to_string(score) + imageUrl + ' ';
    return text;
}

TEST(LeaderboardMergeTest, PutsTheUserWhereTheResultRanks) {
    const LeaderboardEntries three = {{"a", 900}, {"b", 800, "/b"}, {"c", 700}};
    const LeaderboardEntries five = {{"a", 900}, {"b", 800}, {"c", 700}, {"d", 600}, {"e", 500}};
    // On a tie the user goes first, but the same name with the same score is not entered twice and
    // keeps the leader's image. A different score, such as b with 850, adds a second row.
    const struct {
        LeaderboardEntries leaders;
        LeaderboardEntry own;
        std::string board;
    } cases[] = {{{}, {"me", 0, "/me"}, "me0/me 0 0 0 0 "},
                 {three, {"me", 800}, "a900 me800 b800/b c700 0 "},
                 {three, {"b", 800, "/me"}, "a900 b800/b c700 0 0 "},
                 {three, {"B", 800}, "a900 B800 b800/b c700 0 "},
                 {three, {"b", 850}, "a900 b850 b800/b c700 0 "},
                 {three, {"me", 1}, "a900 b800/b c700 me1 0 "},
                 {five, {"me", 750}, "a900 b800 me750 c700 d600 "},
                 {five, {"me", 500}, "a900 b800 c700 d600 me500 "},
                 {five, {"me", 499}, "a900 b800 c700 d600 e500 "}};
    for (const auto& merge : cases)
        EXPECT_EQ(describe(mergeLeaderboard(merge.leaders, merge.own)), merge.board);
}

TEST(LeaderboardMergeTest, ReadsWhateverTheServerSends) {
    for (const char* answer : {R"({"status": "success"})", R"({"board": 3})", R"({"board": {}})",
                               R"({"board": {"leaders": {"name": "a"}}})"})
        EXPECT_FALSE(readLeaders(Json::parse(answer))) << answer;

    EXPECT_EQ(readLeaders(R"({"status": "fail", "board": {"leaders": []}})"_json), LeaderboardEntries{});
    // Score 12 is read from text, 1e99 is cut to the largest int, entries that are no objects
    // become blank rows, and the sixth is left out.
    const auto odd = readLeaders(R"({"board": {"leaders": [{"name": "a", "score": "12", "image_url": null},
        {"name": [], "score": 1e99}, 7, null, {"image_url": "/e"}, {"name": "sixth"}]}})"_json);
    EXPECT_EQ(describe(odd.value()), "a12 2147483647 0 0 0/e ");
}

TEST(LeaderboardMergeTest, NamesTheUserAndRoundsHalvesUp) {
    const auto own = [](const char* user, double total) {
        return describe({entryOf(User(Json::parse(user)), total)});
    };
    // Without a stage name, the address up to its first @ serves as the name.
    EXPECT_EQ(own(R"({"email": "ada@x@y", "profile_image_url": "/me"})", 999.5), "ada1000/me ");
    EXPECT_EQ(own(R"({"email": "ada@x", "stage_name": "Star"})", 999.4), "Star999 ");
    EXPECT_EQ(own(R"({"email": "ada@x", "stage_name": ""})", 0), "0 ");
}

} // namespace
} // namespace fretzel::test
