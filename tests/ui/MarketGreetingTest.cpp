// What the market does after a login: the push payload, the server's prompt, the offer and the notice.

#include "context/AppContext.h"
#include "model/UserTrack.h"
#include "support/TestMarket.h"
#include "ui/comps/HeadphonesNotice.h"
#include "ui/comps/popups/CoursePopup.h"
#include "ui/comps/popups/WelcomePopup.h"

#include <gmock/gmock.h>

namespace fretzel::test {
namespace {

// Each test puts the server's view of the user's last lesson into the categories answer and then
// visits the market as after a fresh login, which is when offers are made.
class MarketGreeting : public testing::Test, protected TestMarket {
protected:
    Json newUser() {
        return {{"is_new_user", true},
                {"beginner_course", backend.courses[0]},
                {"intermediate_course", backend.courses[2]},
                {"expert_course", backend.courses[5]}};
    }

    /// The last lesson of course 1 was played; 70 passes it.
    Json returningUser(int topScore) {
        // A copy, so the new score stays out of the backend's own data. Tracks are indexed by
        // course number but courses from zero: tracks[1][2] is lesson 103 and courses[0] is course
        // 1.
        Json track = backend.tracks[1][2];
        track["top_score"] = topScore;
        return {{"track", track},
                {"course", backend.courses[0]},
                {"next_track", backend.tracks[2][0]},
                {"next_course", backend.courses[1]}};
    }

    void logInWith(const Json& lastTrack) {
        // Must be in place before the visit that requests it. The course is cleared so that a
        // later check tells what this login selected.
        backend.categories["last_track"] = lastTrack;
        AppContext::setCourse(nullptr);
        revisit(/*freshLogin=*/true);
    }

    bool isWelcomed() { return stage.find<WelcomePopup>() != nullptr; }
    bool showsNotice() { return stage.find<HeadphonesNotice>() != nullptr; }
};

TEST_F(MarketGreeting, TheHeadphonesNoticeComesOncePerLogin) {
    start();
    settle();
    // The first visit after a login asks the server for a suggested action.
    EXPECT_EQ(runtime.http().last(TestBackend::CATEGORIES).parameter("data"), R"({"action_suggest":true})");
    ASSERT_TRUE(showsNotice());
    // The notice rests on the bottom edge of the stage; the tolerance allows for floating-point
    // layout.
    EXPECT_NEAR(stage.find<HeadphonesNotice>()->stageBounds().bottom(), stage->height(), 0.01);
    dismissCallout();
    choose("Ok, Got it!");
    settle();
    EXPECT_FALSE(showsNotice());

    // Coming back without a new login must not bring the notice again.
    goTo(NavigationEvent::NAV_MARKET_SCREEN);
    EXPECT_FALSE(showsNotice());
}

TEST_F(MarketGreeting, ANewUserPicksACourseOrStays) {
    open();
    logInWith(newUser());
    choose("Close");
    // Closing the offer leaves no popup of another kind behind and selects no course.
    EXPECT_EQ(stage.find<AbstractPopup>(), nullptr);
    EXPECT_EQ(AppContext::course(), nullptr);

    logInWith(newUser());
    const Label* row = stage.findText(R"(Know the basics? Try "First Chords".)");
    ASSERT_NE(row, nullptr);
    // The button is looked up through the parent of the row's text, to be sure it belongs to this
    // course and not to another row.
    stage.tap(*row->parent()->descendants<Button>().at(0));
    EXPECT_FALSE(isWelcomed());
    // Picking a course from the offer leads to its popup first, and the player opens from there.
    choose("Start Course");
    EXPECT_EQ(screenId(), ScreenId::PLAYER_SCREEN);
    EXPECT_EQ(AppContext::course()->id(), 3);
}

TEST_F(MarketGreeting, AReturningUserGoesOnOrTriesAgain) {
    open();
    const struct {
        int topScore;
        const char *message, *button, *trackId;
        int courseId;
    } cases[] = {
        {70, R"(Last time you passed "All Together". Ready for "One String at a Time"?)", "Play", "201", 2},
        {69, R"(Last time you were working on "All Together". Shall we give it another go?)", "Try Again",
         "103", 1}};
    // With 70 the lesson is passed and the offer is lesson 201 of course 2; with 69 it is lesson
    // 103 of course 1 again. The whole lesson list of that course is loaded too, so its first
    // entry is 201 or 101.
    for (const auto& [topScore, message, label, trackId, courseId] : cases) {
        logInWith(returningUser(topScore));
        EXPECT_TRUE(stage.shows(message));
        choose(label);
        ASSERT_EQ(screenId(), ScreenId::PLAYER_SCREEN);
        EXPECT_EQ(AppContext::track()->trackId(), trackId);
        EXPECT_EQ(AppContext::course()->id(), courseId);
        EXPECT_EQ(AppContext::tracks().at(0)->trackId(), std::to_string(courseId * 100 + 1));
    }
}

TEST_F(MarketGreeting, ADeclinedOfferFromAnotherCategoryLeavesTheBarsWorking) {
    open();
    // Moves the offered course to Songs while the market stands on Basics. After the refusal the
    // level bar must still filter Basics and the tabs must still switch, and no lessons may have
    // been loaded.
    backend.courses[0]["category"] = 1;
    logInWith(returningUser(0));
    closePopup();
    dismissCallout();
    stage.tap(button("Intermediate"));
    EXPECT_THAT(tileTitles(), testing::ElementsAre("First Chords"));
    choose("Songs");
    EXPECT_THAT(tileTitles(), testing::Contains("Ode to Joy"));
    EXPECT_EQ(runtime.http().count(TestBackend::TRACKS), 0);
}

TEST_F(MarketGreeting, NoOfferIsMadeWithoutAllThatItTakes) {
    open();
    const auto changed = [](Json lastTrack, const Json& patch) {
        // In a merge patch null removes a key, so these records lack the field altogether.
        lastTrack.merge_patch(patch);
        return lastTrack;
    };
    // A score of 0 calls for the track and course themselves, a score of 90 for the next ones, and
    // a new user for all three courses. The other records are no object, hold a number for the
    // course, or mark all courses finished. The notice must come regardless.
    for (const Json& lastTrack :
         {Json("soon"), changed(returningUser(0), {{"is_finished_courses", true}}),
          changed(returningUser(0), {{"track", nullptr}}), changed(returningUser(0), {{"course", 1}}),
          changed(returningUser(90), {{"next_track", nullptr}}),
          changed(returningUser(90), {{"next_course", nullptr}}),
          changed(newUser(), {{"expert_course", nullptr}})}) {
        logInWith(lastTrack);
        EXPECT_FALSE(isWelcomed()) << lastTrack;
        EXPECT_TRUE(showsNotice());
        EXPECT_EQ(AppContext::course(), nullptr);
    }
}

TEST_F(MarketGreeting, TheOfferWaitsForTheServersPrompt) {
    open();
    runtime.socialNetwork().token = TestBackend::SOCIAL_TOKEN;
    // Every prompt is ended in another way: by its button, by closing it, or by cancelling the
    // social network's dialog. The greeting has to go on after each.
    const std::pair<const char*, std::function<void()>> prompts[] = {
        {"rate_us", [&] { choose("Sure"); }},
        {"invite_via_email", [&] { closePopup(); }},
        {"fb_invite", [&] { runtime.socialNetwork().dialogCancelled.dispatch(); }}};
    for (const auto& [type, finish] : prompts) {
        SCOPED_TRACE(type);
        // The prompt travels in the same categories answer as the last track, so both are known
        // when the prompt appears.
        backend.categories["action"] = {
            {"type", type}, {"message", "Do us a favour?"}, {"button_text", "Sure"}};
        logInWith(returningUser(0));
        EXPECT_FALSE(isWelcomed());
        EXPECT_FALSE(showsNotice());
        finish();
        settle();
        EXPECT_TRUE(isWelcomed());
        EXPECT_TRUE(showsNotice());
    }
}

TEST_F(MarketGreeting, APushedCourseOpensInPlaceOfTheOffer) {
    open();
    backend.courses[3]["category"] = 1;
    // Holding the courses shows the order: the pushed course is looked up first, and the single
    // categories request so far is the one from open().
    backend.hold(TestBackend::COURSES);
    AppContext::setNotificationData({{"id", "4"}, {"campaign", "spring"}});
    logInWith(returningUser(0));
    // The push is taken out as soon as it is handled, so a later visit cannot handle it again.
    EXPECT_TRUE(AppContext::notificationData().is_null());
    EXPECT_EQ(runtime.http().count(TestBackend::CATEGORIES), 1) << "The categories wait for the course";

    backend.release(TestBackend::COURSES);
    settle();
    // The report carries the pushed fields along with the user's email and the course's title.
    EXPECT_EQ(runtime.analytics().propertiesOf("Push notification"), (Json{{"id", "4"},
                                                                           {"campaign", "spring"},
                                                                           {"email", TestBackend::EMAIL},
                                                                           {"course name", "Ode to Joy"}}));
    EXPECT_NE(stage.find<CoursePopup>(), nullptr);
    EXPECT_FALSE(isWelcomed());
    // The market has opened on the pushed course's own category in place of the first one.
    EXPECT_THAT(tileTitles(), testing::Contains("Ode to Joy"));
}

TEST_F(MarketGreeting, APushWithoutACourseIsReportedOnceAndOneWithAnUnknownCourseNever) {
    open();
    AppContext::setNotificationData({{"campaign", "spring"}});
    // Two visits, of which just the first still finds the push.
    revisit();
    revisit();
    AppContext::setNotificationData({{"id", "999"}});
    revisit();
    // The unknown course does not keep the grid from loading, and the count below still stems from
    // the first push.
    EXPECT_EQ(tileTitles().size(), 3);
    EXPECT_EQ(timesReported("Push notification"), 1);
    EXPECT_EQ(runtime.analytics().propertiesOf("Push notification"),
              (Json{{"campaign", "spring"}, {"email", TestBackend::EMAIL}}));
}

} // namespace
} // namespace fretzel::test
