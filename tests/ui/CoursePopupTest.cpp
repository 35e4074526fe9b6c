/*
 * Opens the course popup over a running market and checks what it draws, requests, plays and
 * reports. Display cases build the popup straight from a JSON record, while the others tap a tile,
 * so that the course comes from the backend's answers. Answers are held and released to stop the
 * popup in the middle of a load, and settling lets pending work finish before the checks. A
 * preview needs two answers in turn, the track record and then its sound, and the tests break or
 * delay either one.
 */
#include "ui/comps/popups/CoursePopup.h"

#include "context/AppContext.h"
#include "dictionary/Dictionary.h"
#include "model/UserTrack.h"
#include "support/TestMarket.h"
#include "ui/comps/BusyControl.h"
#include "ui/comps/CoursePreview.h"
#include "ui/comps/LevelMeter.h"
#include "ui/screens/MarketScreen.h"
#include "ui/theme/IAppAssets.h"

#include <gmock/gmock.h>

namespace fretzel::test {
namespace {

class MarketCoursePopup : public testing::Test, protected TestMarket {
protected:
    void SetUp() override { open(); }

    // Needs the market screen to be up, since the popup is both shown by it and constructed with
    // it.
    CoursePopup& show(const Json& record) {
        auto& market = screen<MarketScreen>();
        auto& popup = market.showPopup<CoursePopup>(std::make_shared<UserCourse>(record), market);
        settle();
        return popup;
    }

    bool showsPicture(const TexturePtr& texture) {
        return std::ranges::any_of(stage.findAll<Image>(), [&](const Image* image) {
            // Compares page and region, as pictures packed on one page differ just in their
            // region. Images without a texture are passed over.
            return image->texture() && image->texture()->page() == texture->page() &&
                   image->texture()->region() == texture->region();
        });
    }

    // The play icon stands for an idle or paused preview; it is absent while the sound loads.
    bool offersPlay() { return showsPicture(AppContext::appAssets()->generalPlay()); }

    void tapPreview() {
        // The popup must contain a preview, or find returns null here.
        stage.tap(stage.find<CoursePreview>()->childAt(0));
        settle();
    }

    int playing() { return runtime.speaker().playingCount(); }
};

TEST_F(MarketCoursePopup, FliesTheFlagOfItsProgress) {
    // Progress of 25 still belongs to the first flag and 50 to the second, while 33.5 and 51 are
    // already past those bounds. At 100 the green flag comes without its percentage.
    const std::tuple<double, const char*, const char*> cases[] = {
        {0, "flagBlue0", "0%"},    {25, "flagBlue1", "25%"}, {33.5, "flagBlue2", "33.5%"},
        {50, "flagBlue2", "50%"},  {51, "flagBlue3", "51%"}, {99, "flagBlue3", "99%"},
        {100, "flagGreen", "100%"}};
    for (const auto& [progress, flag, text] : cases) {
        show({{"progress", progress}});
        EXPECT_TRUE(showsPicture(AppContext::appAssets()->getTexture(flag))) << progress;
        EXPECT_EQ(stage.shows(text), progress < 100) << progress;
        closePopup();
    }
}

TEST_F(MarketCoursePopup, LightsOneGuitarForEachLevel) {
    // Levels outside the range are clamped: -1 lights none of the six guitars and 99 lights them
    // all.
    for (const auto& [level, expected] : {std::pair{-1, "......"}, {3, "###..."}, {99, "######"}}) {
        show({{"level", level}});
        const Bitmap guitars = stage.find<LevelMeter>()->descendants<Image>().back()->texture()->toBitmap();
        std::string lit;
        for (int position = 0; position < 6; ++position) {
            // Each guitar takes 4/24 of the width and is sampled a quarter of the way in: position
            // 0 at 1/24, position 2 at 9/24. A fully opaque pixel there means lit.
            const int onBody = (position * 4 + 1) * guitars.width() / 24;
            lit += guitars.pixel(onBody, guitars.height() * 4 / 5) >> 24 == 0xFF ? '#' : '.';
        }
        EXPECT_EQ(lit, expected);
        closePopup();
    }
}

TEST_F(MarketCoursePopup, FitsLongTextsAndStandsMissingOnes) {
    std::string description;
    // Adds 17 characters a round and so stops at 306.
    while (description.size() < 300)
        description += "Slow and steady. ";
    show({{"title", "The Complete Fingerpicking Primer"},
          {"artist", "The Royal Campfire Orchestra"},
          {"description", description},
          {"play_count", 1'234'567},
          {"progress", 100}});
    // The record names no picture, so the default one is requested, and no preview is offered.
    EXPECT_EQ(runtime.http().count("/appAssets/generalCourseIcons/default_big.png"), 1);
    EXPECT_EQ(stage.find<CoursePreview>(), nullptr);
    stage.screenshot("course-long");
    closePopup();

    show(Json::object());
    EXPECT_TRUE(stage.shows("Fretzel"));
    EXPECT_TRUE(stage.shows("0"));
}

TEST_F(MarketCoursePopup, KeepsAPictureThatCameTooLateForTheNextPopup) {
    // Until its picture arrives the popup shows a busy sign in place of the preview.
    backend.hold(TestBackend::PICTURES);
    choose("Open Strings");
    EXPECT_NE(stage.find<BusyControl>(), nullptr);
    EXPECT_EQ(stage.find<CoursePreview>(), nullptr);
    stage.screenshot("course-loading");
    closePopup();
    // The answer comes after the popup has closed. It must still be kept, because the second popup
    // shows its picture without another request.
    backend.release(TestBackend::PICTURES);

    stage.tapText("Open Strings");
    EXPECT_EQ(stage.find<BusyControl>(), nullptr);
    EXPECT_TRUE(offersPlay());
    EXPECT_EQ(runtime.http().count("big1.png"), 1);
}

TEST_F(MarketCoursePopup, PreviewPlaysPausesAndEnds) {
    choose("Open Strings");
    // Lets the track record through but keeps the sound back, which leaves the preview in its
    // loading state.
    backend.hold(TestBackend::SOUNDS);
    tapPreview();
    EXPECT_EQ(runtime.http().count("/api/v2/track/101"), 1);
    EXPECT_TRUE(stage.shows("Loading..."));
    EXPECT_FALSE(offersPlay());
    stage.screenshot("preview-loading");
    backend.release(TestBackend::SOUNDS);
    settle();
    EXPECT_EQ(playing(), 1);
    EXPECT_TRUE(stage.shows("Preview"));
    stage.screenshot("preview-playing");

    // A tap during play pauses. That brings the play icon back but does not count as the end of
    // the preview.
    tapPreview();
    EXPECT_EQ(playing(), 0);
    EXPECT_TRUE(offersPlay());
    EXPECT_EQ(timesReported("Preview Ended"), 0);

    // Going on uses the sound already loaded, so the request count stays at 1, yet it is reported
    // as a second start.
    tapPreview();
    EXPECT_EQ(playing(), 1);
    EXPECT_EQ(runtime.http().count(TestBackend::SOUNDS), 1);
    stage.advance(backend.trackLength);
    EXPECT_TRUE(offersPlay());
    EXPECT_EQ(timesReported("Preview Start"), 2);
    EXPECT_EQ(runtime.analytics().propertiesOf("Preview Ended"), (Json{{"Course name", "Open Strings"}}));

    // Played again so that closing the popup has a sound to stop.
    tapPreview();
    closePopup();
    EXPECT_EQ(playing(), 0);
}

TEST_F(MarketCoursePopup, APreviewThatCannotBeHadGoesBackToIdle) {
    choose("Open Strings");
    // The faults follow the order of the load: the track is refused, is missing from the answer,
    // has no sound to fetch, and then the sound's connection drops. Each applies to one request,
    // so the tap after the loop can succeed and prove that the preview has recovered.
    const std::function<void()> faults[] = {
        [&] { backend.refuse(TestBackend::TRACK, "not_found", 1); },
        [&] {
            backend.answer(TestBackend::TRACK, {{"status", "success"}}, 1);
        },
        [&] {
            backend.answer(TestBackend::TRACK, {{"status", "success"}, {"track", {{"track_id", "1"}}}}, 1);
        },
        [&] { backend.disconnect(TestBackend::SOUNDS, 1); }};
    for (const auto& fault : faults) {
        fault();
        tapPreview();
        EXPECT_TRUE(offersPlay());
        EXPECT_EQ(playing(), 0);
    }
    tapPreview();
    EXPECT_EQ(playing(), 1);
}

TEST_F(MarketCoursePopup, APreviewStillLoadingStaysSilentOnceThePopupHasGone) {
    // The popup is closed during either of the two loads. No channel may exist afterwards, which
    // is stricter than none playing.
    for (const char* endpoint : {TestBackend::TRACK, TestBackend::SOUNDS}) {
        choose("Open Strings");
        backend.hold(endpoint);
        tapPreview();
        closePopup();
        backend.release(endpoint);
        settle();
        EXPECT_THAT(runtime.speaker().channels(), testing::IsEmpty()) << endpoint;
    }
}

TEST_F(MarketCoursePopup, StartOpensThePlayerOnTheCoursesLessonList) {
    // Set beforehand so that the null check at the end proves that starting a course clears the
    // old track.
    AppContext::setTrack(std::make_shared<UserTrack>(Json::object()));
    choose("Songs");
    choose("Ode to Joy");
    tapPreview();
    // Holds the lesson list to look at the moment between the tap and the player: preview silent,
    // popup gone, busy text up.
    backend.hold(TestBackend::TRACKS);
    choose("Start Course");
    EXPECT_EQ(playing(), 0);
    EXPECT_EQ(stage.find<CoursePopup>(), nullptr);
    EXPECT_EQ(busyText(), AppContext::getText(Dictionary::LBL_BUSY_CONTROL_RETRIEVING_LESSONS_TXT));
    EXPECT_EQ(runtime.analytics().propertiesOf("Start course"),
              (Json{{"course name", "Ode to Joy"}, {"course id", 4}, {"level", 1}, {"platform", "AND"}}));

    backend.release(TestBackend::TRACKS);
    settle();
    ASSERT_EQ(screenId(), ScreenId::PLAYER_SCREEN);
    EXPECT_EQ(AppContext::course()->id(), 4);
    EXPECT_EQ(AppContext::selectedCategory(), 1);
    EXPECT_EQ(AppContext::tracks().at(0)->trackId(), "401");
    EXPECT_EQ(AppContext::track(), nullptr);
}

} // namespace
} // namespace fretzel::test
