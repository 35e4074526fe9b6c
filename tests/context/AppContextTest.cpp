/*
 * Checks the state that AppContext shares across the application: the open course and its
 * category, the tracks, the stored preferences and the backing track player. It is reached through
 * static functions and can outlive the objects a test creates, so tests set or clear what they
 * rely on.
 */
#include "context/AppContext.h"

#include "audio/MP3Player.h"
#include "game/GameContext.h"
#include "model/GRPElement.h"
#include "model/UserCourse.h"
#include "model/UserTrack.h"
#include "support/TestRuntime.h"
#include "utils/LocalStorage.h"

#include <gtest/gtest.h>

#include <climits>

namespace fretzel::test {
namespace {

TEST(AppContext, TheOpenCourseSelectsItsCategory) {
    const auto course = std::make_shared<UserCourse>(Json{{"category", 3}});
    AppContext::setCourse(course);
    EXPECT_EQ(AppContext::selectedCategory(), 3);

    // Only the selection goes back to -1, for none; the course stays open.
    AppContext::resetSelectedCategory();
    EXPECT_EQ(AppContext::selectedCategory(), -1);
    EXPECT_EQ(AppContext::course(), course);

    AppContext::setSelectedCategory(2);
    AppContext::setCourse(nullptr);
    EXPECT_EQ(AppContext::selectedCategory(), -1);
}

TEST(AppContext, TheCourseAverageLeavesOutTheCertificateRow) {
    // Scores lose their fraction before they are added: 70.9 and 71.9 count as 70 + 71 = 141, and
    // half of that is 70. Huge scores stop the sum at INT_MAX, so two of them average INT_MAX / 2.
    const std::pair<std::vector<double>, int> cases[] = {
        {{}, 0}, {{70, 85, 90}, 81}, {{70.9, 71.9}, 70}, {{1e300, 1e300}, INT_MAX / 2}};
    for (const auto& [scores, average] : cases) {
        AppContext::setTracks({});
        for (const double score : scores)
            AppContext::tracks().push_back(std::make_shared<UserTrack>(Json{{"top_score", score}}));
        // Counted as a track, this row would pull 245 / 3 = 81 down to 245 / 4 = 61; alone, it
        // must give 0.
        AppContext::tracks().push_back(std::make_shared<UserTrack>(Json{{"badge", true}}));
        EXPECT_EQ(AppContext::courseAverage(), average);
    }
}

TEST(AppContext, PreferencesAreReadOnceAndWrittenThrough) {
    TestRuntime runtime;
    TestStore& store = runtime.store(Constants::PERSISTENCY_KEY);
    store.set("hand", 1);
    EXPECT_FALSE(AppContext::leftPlayer());
    EXPECT_EQ(AppContext::customTheme(), "KX");
    // Changed behind the back of AppContext, which keeps the value it has already read.
    store.set("hand", 2);
    EXPECT_FALSE(AppContext::leftPlayer());

    // Removed so that the 2 expected below can only come from setLeftPlayer. The empty theme is
    // stored as "NONE" yet still reads back as empty.
    store.remove("hand");
    AppContext::setLeftPlayer(true);
    AppContext::setCustomTheme("");
    EXPECT_TRUE(AppContext::leftPlayer());
    EXPECT_EQ(AppContext::customTheme(), "");
    EXPECT_EQ(store.flushed, Json({{"hand", 2}, {"theme", "NONE"}}));
}

TEST(AppContext, LetsGoOfABackingTrackPlayerOnceItsOwnerHasEnded) {
    {
        TestRuntime earlier;
        // Ends with this block, after which the player must no longer be handed out.
        const Owner screen;
        LocalStorage::setCurrentMp3("song.mp3", std::make_shared<const Sound>(Sound{{}, Milliseconds(5000)}),
                                    100);
        const auto player = std::make_shared<MP3Player>(screen, MP3Player::Handlers{});
        AppContext::setAudioPlayer(player);
        player->loadAudio("song.mp3");
        player->start();
        EXPECT_EQ(AppContext::audioPlayer(), player);
    }
    // The player's channel follows the clock of devices that are gone: a wait that paused it would read that.
    TestRuntime runtime;
    EXPECT_EQ(AppContext::audioPlayer(), nullptr);
    GameContext::startPracticeTimer(GRPElement::create(1000, "1{0}", 0));
    EXPECT_TRUE(GameContext::isPracticePaused());
    GameContext::killPracticeTimer();
}

} // namespace
} // namespace fretzel::test
