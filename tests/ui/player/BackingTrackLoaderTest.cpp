/*
 * Plays a lesson whose backing track download is steered by hand: the test reports progress,
 * answers or fails the request and moves the clock. Five seconds without news bring a warning. An
 * attempt that has failed, or has brought no data by then, is repeated three seconds later.
 */
#include "context/AppContext.h"
#include "dictionary/Dictionary.h"
#include "support/TestPlayer.h"
#include "ui/comps/BusyControl.h"
#include "ui/comps/popups/TipPopup.h"
#include "ui/player/LessonList.h"
#include "ui/theme/FretzelButtonTheme.h"

#include <gtest/gtest.h>

namespace fretzel::test {
namespace {

class BackingTrackLoaderTest : public testing::Test, public TestPlayer {
protected:
    /// Downloads then wait for the test.
    BackingTrackLoaderTest() {
        runtime.http().route(TestBackend::SOUNDS, [](SentRequest&) {});
    }

    [[nodiscard]] SentRequest& download() { return runtime.http().last(TestBackend::SOUNDS); }
    [[nodiscard]] int attempts() { return runtime.http().count(TestBackend::SOUNDS); }
    [[nodiscard]] bool warns() { return showsKey(Dictionary::MSG_GENERAL_INTERNET_CONNECTION_ERROR_TXT); }
    [[nodiscard]] bool showsPercent(const std::string& percent) {
        return stage.shows(AppContext::getText(Dictionary::LBL_BUSY_CONTROL_LOADING_BACK_TRACK_TXT) +
                           percent);
    }

    /// Completes the download, after which the lesson must play undisturbed.
    void expectToPlayOnArrival() {
        const int attemptsSoFar = attempts();
        download().answer(TestSpeaker::fakeMp3(60'000));
        EXPECT_EQ(stage.find<BusyControl>(), nullptr);
        EXPECT_FALSE(warns());
        // Nine seconds outlast both the warning and the repeat delays, so a timer left running
        // would show.
        stage.advance(9000);
        EXPECT_FALSE(warns());
        EXPECT_NEAR(lessonClock(), 9000, 1);
        EXPECT_EQ(attempts(), attemptsSoFar);
    }
};

TEST_F(BackingTrackLoaderTest, ShowsThePercentageAndCoversTheControls) {
    startLesson();
    EXPECT_TRUE(showsPercent("0%"));
    download().progress(500, 0);
    // With a total of 0 no percentage can be worked out, so it stays at 0%.
    EXPECT_TRUE(showsPercent("0%"));
    download().progress(579, 1000);
    // 57.9 is cut, not rounded.
    EXPECT_TRUE(showsPercent("57%"));
    tapButton(FretzelButtonTheme::LESSONS_MENU_BUTTON);
    EXPECT_EQ(stage.find<LessonList>(), nullptr);
    expectToPlayOnArrival();
}

TEST_F(BackingTrackLoaderTest, AStalledDownloadWarnsButIsLeftToGoOn) {
    startLesson();
    stage.advance(4000);
    download().progress(60, 100);
    // Progress restarts the five seconds: no warning after 4990 ms, but one after 5010.
    stage.advance(4990);
    EXPECT_FALSE(warns());
    stage.advance(20);
    EXPECT_TRUE(warns());
    stage.screenshot("player-stalled");
    stage.advance(20'000);
    // Data has arrived, so the slow attempt is kept rather than repeated.
    EXPECT_EQ(attempts(), 1);

    download().progress(70, 100);
    EXPECT_FALSE(warns());
    stage.advance(5010);
    EXPECT_TRUE(warns());
    expectToPlayOnArrival();
}

TEST_F(BackingTrackLoaderTest, ADownloadThatBringsNothingIsRepeatedUntilOneDoes) {
    startLesson();
    // Kept because download() moves on to the repeats.
    const SentRequest& first = download();
    stage.advance(7990);
    EXPECT_TRUE(warns());
    EXPECT_EQ(attempts(), 1);
    // Repeats come at about 8 and 11 seconds, and the clock now stands at 11,010 ms, hence three
    // attempts.
    stage.advance(3020);
    EXPECT_EQ(attempts(), 3);
    EXPECT_TRUE(first.isCancelled());

    download().progress(1, 100);
    EXPECT_FALSE(warns());
    stage.advance(4000);
    EXPECT_EQ(attempts(), 3);
    expectToPlayOnArrival();
}

TEST_F(BackingTrackLoaderTest, AFailedDownloadWarnsAtOnceAndIsRepeated) {
    startLesson();
    download().progress(60, 100);
    download().fail();
    EXPECT_TRUE(warns());
    stage.advance(3010);
    // An answer that is no sound counts as a failure and gets its own repeat three seconds later.
    download().answer("this is no sound");
    stage.advance(3000);
    EXPECT_EQ(attempts(), 3);
    EXPECT_TRUE(warns());
    expectToPlayOnArrival();
}

TEST_F(BackingTrackLoaderTest, AnAbandonedLessonStartsAnewWithItsTips) {
    startLesson();
    download().fail();
    stage.pressBack();
    tapKey(Dictionary::LBL_TRACK_ITEM_RENDERER_PLAYING_TXT);
    ASSERT_NE(stage.find<TipPopup>(), nullptr);
    closePopup();
    // The second request comes from the restarted lesson; the three-second repeat was not waited
    // for.
    EXPECT_EQ(attempts(), 2);
    expectToPlayOnArrival();
}

TEST_F(BackingTrackLoaderTest, ALessonWithoutAnAddressFailsLikeADownload) {
    lesson(0).erase("server_name");
    startLesson();
    EXPECT_TRUE(warns());
    // With no address there is nothing to repeat, so the warning stays and no request goes out.
    stage.advance(20'000);
    EXPECT_TRUE(warns());
    EXPECT_EQ(attempts(), 0);
    stage.pressBack();
    EXPECT_FALSE(warns());
    EXPECT_NE(stage.find<LessonList>(), nullptr);
}

} // namespace
} // namespace fretzel::test
