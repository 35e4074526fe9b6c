/*
 * Drives the player through loading, playing, pausing and stopping with a test network, speaker
 * and clock, so that time moves only when a test advances it. The fixture is itself the owner of
 * the player's handlers, which note progress, load results and ends for the tests to compare.
 */
#include "audio/MP3Player.h"

#include "context/AppContext.h"
#include "game/GameContext.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

namespace fretzel::test {
namespace {

using namespace testing;
using enum MP3Player::LoadResult;

constexpr char URL[] = "http://audio.test/song.mp3";

class MP3PlayerTest : public Test, public Owner {
protected:
    void load() {
        player->loadAudio(URL);
        runtime.http().last().answer(TestSpeaker::fakeMp3(5000));
    }

    TestRuntime runtime;
    std::vector<MP3Player::LoadResult> loads;
    int progressReports = 0;
    int ends = 0;
    // Declared last, so that the runtime and the counters that its handlers write to exist before
    // it.
    std::shared_ptr<MP3Player> player = std::make_shared<MP3Player>(
        this, MP3Player::Handlers{[this](LoadProgress) { ++progressReports; },
                                  [this](auto result) { loads.push_back(result); }, [this] { ++ends; }});
};

TEST_F(MP3PlayerTest, TheClockFollowsPlaybackThroughAPauseToTheEnd) {
    load();
    EXPECT_EQ(player->getLength(), 5000);
    // Resuming before the first start does nothing; -1 is the time of a player without a playback.
    player->resume();
    EXPECT_EQ(player->getTimeInMs(), -1);
    player->start();
    EXPECT_EQ(player->getTimeInMs(), 0);

    // The 1200.7 ms played read as 1200, and the 9000 that pass during the pause do not count.
    runtime.clock().advance(1200.7);
    player->pause();
    runtime.clock().advance(9000);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->getTimeInMs(), 1200);

    player->resume();
    // 1200 and 3700 make 4900, which is 100 short of the end, so no end is reported yet.
    runtime.clock().advance(3700);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->getTimeInMs(), 4900);
    EXPECT_EQ(ends, 0);
    runtime.clock().advance(9000);
    EXPECT_EQ(ends, 1);
}

TEST_F(MP3PlayerTest, AfterAStopItPlaysAgainFromTheCacheOfTheSameTempoAndAddress) {
    load();
    player->start();
    runtime.clock().advance(700);
    EXPECT_EQ(player->stop(), 700);
    EXPECT_EQ(player->getTimeInMs(), -1);
    EXPECT_EQ(runtime.speaker().playingCount(), 0);

    player->loadAudio(URL);
    // The second load of the same address is answered from the cache and sends no request.
    EXPECT_THAT(loads, ElementsAre(Complete, Cached));
    player->start();
    EXPECT_EQ(player->getTimeInMs(), 0);

    player->pause();
    player->loadAudio(URL, 50);
    EXPECT_EQ(player->getTimeInMs(), -1);
    player->loadAudio("http://audio.test/other.mp3");
    // The three requests are the first load, the one at tempo 50 and the other address, which
    // cancels the second.
    ASSERT_EQ(runtime.http().count(), 3);
    EXPECT_TRUE(runtime.http().requests()[1].isCancelled());
}

TEST_F(MP3PlayerTest, AFailedLoadIsNotCachedAndNeverPlays) {
    player->loadAudio(URL);
    runtime.http().last().answer("<html>no sound</html>");
    player->start();
    EXPECT_THAT(loads, ElementsAre(Failed));
    EXPECT_FALSE(player->isPlaybackFound());
    EXPECT_EQ(player->getTimeInMs(), -1);

    // A new player has to ask the server again, so the count of two shows that the failure was not
    // kept.
    MP3Player(this, {}).loadAudio(URL);
    EXPECT_EQ(runtime.http().count(), 2);
}

TEST_F(MP3PlayerTest, KillBreaksTheDownloadOff) {
    player->loadAudio(URL);
    runtime.http().last().progress(1, 10);
    player->kill();
    EXPECT_TRUE(runtime.http().last().isCancelled());
    // Both late reports must be dropped, which leaves the one progress report from before the
    // kill.
    runtime.http().last().progress(2, 10);
    runtime.http().last().answer(TestSpeaker::fakeMp3(5000));
    EXPECT_EQ(progressReports, 1);
    EXPECT_THAT(loads, IsEmpty());
}

TEST_F(MP3PlayerTest, HandlersEndWithTheirOwnerAndMayDropThePlayer) {
    load();
    player->start();
    cancelAll();
    // Runs past the 5000 ms of the track, where the end would otherwise be reported.
    runtime.clock().advance(6000);
    EXPECT_EQ(ends, 0);

    // Drops the player inside its own handler and still notes the result, so the call has to
    // survive the loss.
    const auto drop = [this](auto result) {
        player.reset();
        loads.push_back(result);
    };
    player = std::make_shared<MP3Player>(this, MP3Player::Handlers{.onComplete = drop});
    // The other tempo misses the cache filled by `load()`, so there is a request to fail.
    player->loadAudio(URL, 50);
    runtime.http().last().fail();
    EXPECT_THAT(loads, ElementsAre(Complete, Failed));
}

TEST_F(MP3PlayerTest, PlaysAtTheGamesVolumeAndStoresItsChanges) {
    // `GameContext::setVolume` below has to reach the playing channel, and the context is where
    // the player is found.
    AppContext::setAudioPlayer(player);
    load();
    player->setPlaybackVolume(0.9);
    player->start();
    EXPECT_EQ(runtime.speaker().channels().back()->volume, 0.5);
    EXPECT_FALSE(GameContext::getLocalStorage()->contains("volume"));

    GameContext::setVolume(0.2);
    EXPECT_EQ(runtime.speaker().channels().back()->volume, 0.2);
    player->pause();
    player->resume();
    EXPECT_EQ(runtime.speaker().channels().back()->volume, 0.2);
    // Reads the stores anew, to show that the volume was really written.
    runtime.restartStores();
    EXPECT_EQ(GameContext::getLocalStorage()->get("volume"), 0.2);
}

TEST_F(MP3PlayerTest, AStoredVolumeOfZeroStaysZero) {
    GameContext::getLocalStorage()->set("volume", 0);
    load();
    player->start();
    // A stored zero must not be taken for a missing value, which would give the 0.5 seen above.
    EXPECT_EQ(runtime.speaker().channels().back()->volume, 0);
}

} // namespace
} // namespace fretzel::test
