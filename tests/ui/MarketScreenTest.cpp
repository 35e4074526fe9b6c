/*
 * Takes the market screen through its life: loading categories and courses, switching tabs,
 * filtering by level, opening tiles, and leaving. Tests usually shape the backend's answers before
 * they open the market, since its first load happens there, and then tap and compare tile titles,
 * request counts and analytics reports. Held answers let a load finish while its grid is hidden or
 * its screen is gone. A second fixture runs the same expired-session checks over a table of loads,
 * so a further load is covered by adding a row.
 */
#include "ui/screens/MarketScreen.h"

#include "context/AppContext.h"
#include "dictionary/Dictionary.h"
#include "model/User.h"
#include "platform/controls/Callout.h"
#include "support/TestMarket.h"
#include "ui/comps/BusyControl.h"
#include "ui/comps/CategorySelectorItem.h"
#include "ui/comps/popups/CoursePopup.h"
#include "ui/comps/popups/ErrorPopup.h"
#include "ui/comps/popups/ExitPopup.h"
#include "ui/comps/popups/ProfileImagePopup.h"
#include "ui/renderers/CategoryItemBlock.h"
#include "ui/theme/IAppAssets.h"
#include "utils/LocalStorage.h"

#include <gmock/gmock.h>

namespace fretzel::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The titles in the order of the tiles, for the backend's unchanged courses.
const auto BASICS = ElementsAre("Open Strings", "First Frets", "First Chords");
const auto SONGS = ElementsAre("Ode to Joy", "Amazing Grace", "Greensleeves");

class Market : public testing::Test, protected TestMarket {
protected:
    void addCourses(int count) {
        // Numbers from 100 on keep the added courses apart from the backend's own.
        for (int id = 100; id < 100 + count; ++id)
            backend.courses.push_back(
                {{"id", id}, {"genre", "basics"}, {"title", "Tune " + std::to_string(id)}});
    }

    // Counts from the start of the app, so a test that cares about one step has to compare with an
    // earlier count.
    int requests(const char* endpoint) { return runtime.http().count(endpoint); }
};

TEST_F(Market, SwitchesCategoriesAndLoadsEachOnlyOnce) {
    // The spaces must be trimmed, for the tab is found as "Songs" below and reported under that
    // name.
    backend.categories["categories"][1]["name"] = "  Songs ";
    open();
    EXPECT_EQ(busyText(), std::nullopt);
    EXPECT_TRUE(stage.shows("Ada"));
    EXPECT_THAT(tileTitles(), BASICS);
    // Opening the first category by itself is no change of category.
    EXPECT_EQ(timesReported("Change category"), 0);

    choose("Songs");
    // A second tap on the open tab must neither reload nor report.
    choose("Songs");
    EXPECT_THAT(tileTitles(), SONGS);
    EXPECT_EQ(timesReported("Change category"), 1);
    EXPECT_EQ(runtime.analytics().propertiesOf("Change category"),
              (Json{{"platform", "AND"}, {"from", "Basics"}, {"to", "Songs"}}));

    // Back and forth faster than the fades.
    for (const char* tab : {"Basics", "Songs", "Basics"}) {
        stage.tapText(tab);
        stage.advance(50);
    }
    settle();
    EXPECT_THAT(tileTitles(), BASICS);
    // A fade cut short by the next one must not leave the grid half transparent.
    EXPECT_EQ(stage.find<CategoryItemBlock>()->alpha(), 1);
    // One request for each of the two categories, in spite of all the switching.
    EXPECT_EQ(requests(TestBackend::COURSES), 2);
}

TEST_F(Market, ALaterVisitReopensTheCategoryFromTheCachesButNeverTheUsersOwn) {
    open();
    // Together with Basics this makes three course requests, the number still expected after the
    // next visit.
    choose("My Progress");
    choose("Songs");
    // Noted before leaving, to show that the next visit fetches no picture again.
    const int pictures = requests(TestBackend::PICTURES);
    EXPECT_EQ(requests("small1.png"), 1) << "Both of this course's tiles share its icon";

    goTo(NavigationEvent::NAV_SETTINGS_SCREEN);
    const TexturePtr avatar = AppContext::appAssets()->getTexture("market_user_avatar");
    ASSERT_NE(avatar, nullptr);
    revisit();
    EXPECT_THAT(tileTitles(), SONGS);
    EXPECT_EQ(requests(TestBackend::COURSES), 3);
    EXPECT_EQ(requests(TestBackend::PICTURES), pictures);
    EXPECT_EQ(AppContext::appAssets()->getTexture("market_user_avatar"), avatar);
    // A visit without a fresh login asks for no suggested action.
    EXPECT_EQ(runtime.http().last(TestBackend::CATEGORIES).parameter("data"), R"({"action_suggest":false})");
    choose("My Progress");
    // The user's own category is requested anew, since its content changes as the user plays.
    EXPECT_EQ(requests(TestBackend::COURSES), 4);

    // There is no such category, so the market falls back to the first.
    AppContext::setSelectedCategory(7);
    revisit();
    EXPECT_THAT(tileTitles(), BASICS);
}

TEST_F(Market, FiltersEachGridByItsOwnLevel) {
    // The labels run from hard to easy, and the grid follows their order: "First Chords" falls
    // under Fair and so comes before the two courses under Easy. No course of Basics falls under
    // Hard, which disables that button.
    backend.profile["app_properties"]["market_label"] =
        R"([{"name":"Hard","max_level":9},{"name":"Fair","max_level":3},{"name":"Easy","max_level":2}])";
    open();
    EXPECT_THAT(tileTitles(), ElementsAre("First Chords", "Open Strings", "First Frets"));
    EXPECT_FALSE(button("Hard").isEnabled());

    stage.tap(button("Fair"));
    EXPECT_THAT(tileTitles(), ElementsAre("First Chords"));
    EXPECT_EQ(runtime.analytics().propertiesOf("Level changed"),
              (Json{{"category", "Basics"}, {"from", "ALL"}, {"to", "Fair"}}));

    choose("Songs");
    // A grid opened for the first time starts unfiltered, whatever level was picked in another
    // one.
    EXPECT_TRUE(button("ALL").isSelected());
    EXPECT_TRUE(button("Hard").isEnabled());
    choose("Basics");
    // The earlier choice comes back with its grid.
    EXPECT_TRUE(button("Fair").isSelected());

    stage.tap(button("ALL"));
    EXPECT_THAT(tileTitles(), BASICS) << "Now from easy to hard";
    // Going back to ALL is not reported, so the count stays at 1.
    EXPECT_EQ(timesReported("Level changed"), 1);
}

TEST_F(Market, AGridThatLoadsOutOfSightLeavesTheLevelBarAlone) {
    open();
    // Basics has loaded by now, so this holds up Songs alone. Until its courses are known, no
    // level can be picked.
    backend.hold(TestBackend::COURSES);
    choose("Songs");
    EXPECT_NE(stage.find<BusyControl>(), nullptr);
    EXPECT_FALSE(button("Beginner").isEnabled());
    stage.screenshot("market-loading");

    choose("Basics");
    // The Songs answer arrives while Basics is showing. It must not enable Expert, which has no
    // course in Basics; the button follows once Songs is in front.
    backend.release(TestBackend::COURSES);
    EXPECT_FALSE(button("Expert").isEnabled());
    choose("Songs");
    EXPECT_TRUE(button("Expert").isEnabled());
    EXPECT_EQ(stage.find<BusyControl>(), nullptr);
}

TEST_F(Market, TheProgressCategoryIsAListWithoutLevels) {
    backend.courses[4]["progress"] = 100; // A featured course, never dated.
    open();
    // Measured while the level bar is there; the progress list starts higher because it has none.
    const double gridTop = stage.find<CategoryItemBlock>()->stageBounds().y;
    choose("My Progress");
    EXPECT_THAT(tileTitles(), ElementsAre("Open Strings", "Amazing Grace"));
    // A featured course loses its larger tile in this list.
    EXPECT_EQ(tile("Open Strings").size(), tile("Amazing Grace").size());
    EXPECT_THAT(stage.texts(),
                testing::IsSupersetOf({"1", "33% completed", "100% completed", "Last played on "}));
    // Matched by its end, so the day of the month does not matter.
    EXPECT_THAT(stage.texts(), Contains(testing::EndsWith(" Nov, 2023")));
    EXPECT_FALSE(stage.shows("Level:"));
    EXPECT_LT(stage.find<CategoryItemBlock>()->stageBounds().y, gridTop);
    EXPECT_EQ(stage.find<CategoryItemBlock>()->stageBounds().bottom(), stage->height());

    // Without any course the list gives way to a text that says so.
    backend.courses = Json::array();
    revisit();
    EXPECT_TRUE(stage.shows(AppContext::getText(Dictionary::LBL_NO_PROGRESS_TXT)));
    stage.screenshot("market-no-progress");
}

TEST_F(Market, OnlyATapOpensACourse) {
    // Enough tiles to make the grid scroll.
    addCourses(40);
    backend.disconnect(TestBackend::PICTURES); // A tile without its icon works all the same.
    open();
    // Taken once, as the tile moves away with the scrolling. The grid is put back to the top
    // before the final tap, so the point lies on the same tile again.
    const Point onTile = tile("Tune 106").stageBounds().center();

    stage.press(onTile);
    EXPECT_DOUBLE_EQ(tile("Tune 106").alpha(), 0.8);
    // Letting go beside the tile cancels the press.
    stage.release({onTile.x + 400, onTile.y});
    stage.drag(onTile, {onTile.x, onTile.y - 200});
    EXPECT_TRUE(MarketScreen::isScrolling);
    // Gives the scrolling time to run out before the position is read.
    stage.advance(5000);
    EXPECT_GT(stage.find<CategoryItemBlock>()->scrollPosition(), 0);
    EXPECT_EQ(timesReported("Open course"), 0);

    stage.find<CategoryItemBlock>()->setScrollPosition(0);
    stage.tap(onTile);
    EXPECT_EQ(stage.findAll<CoursePopup>().size(), 1);
    EXPECT_EQ(runtime.analytics().propertiesOf("Open course"),
              (Json{{"course name", "Tune 106"}, {"course id", 106}, {"platform", "AND"}}));
}

TEST_F(Market, TilesStillWorkAfterLeavingInMidScroll) {
    addCourses(40);
    open();
    stage.drag({600, 700}, {600, 400});
    // The flag is static and so outlives the screen. If leaving in mid-scroll left it set, the
    // tiles of the next market would take no taps.
    ASSERT_TRUE(MarketScreen::isScrolling);
    navigator().navigate(NavigationEvent::NAV_SETTINGS_SCREEN, {});
    settle();
    revisit();
    choose("Open Strings");
    EXPECT_NE(stage.find<CoursePopup>(), nullptr);
}

TEST_F(Market, TabsScrollPastTheUsersOwnAndADragSelectsNone) {
    // With the three existing categories this makes fifteen tabs, so "Style 12" has index 14.
    for (int number = 1; number <= 12; ++number)
        backend.categories["categories"].push_back({{"name", "Style " + std::to_string(number)}});
    open();
    // One tab that must stay in place and one that must move, both measured before the drag.
    const Rect fixed = stage.findText("My Progress")->stageBounds();
    const Rect moving = stage.findText("Style 3")->stageBounds();
    stage.drag(moving.center(), {20, moving.center().y});
    stage.advance(5000);
    EXPECT_LT(stage.findText("Style 3")->stageBounds().x, moving.x);
    EXPECT_EQ(stage.findText("My Progress")->stageBounds(), fixed);
    // The drag began on a tab but must not select it.
    EXPECT_EQ(AppContext::selectedCategory(), 0);

    // A visit that opens a far tab has to scroll the tabs to it.
    AppContext::setSelectedCategory(14);
    revisit();
    EXPECT_LT(stage.findText("Style 12")->stageBounds().right(), 0.58 * stage->width())
        << "The open tab is in view";
    stage.screenshot("market-many-tabs");
}

TEST_F(Market, StandsOddAnswers) {
    // Without a stage name the email is shown, and without level labels a single "all" remains.
    backend.profile["user"]["stage_name"] = "";
    backend.profile["app_properties"].erase("market_label");
    // One entry is no object, one has the wrong types for its interface data and level, and one
    // has an empty type. Each still gets a tile, and markup in a title is shown as plain text.
    backend.answer(TestBackend::COURSES, Json::parse(R"({"status":"success","courses":
        [7, {"title":"<b>Bold</b>","ui":3,"level":"x"}, {"id":2,"type":"","ui":{"FEATURED_ICON":"https://p.test/f.png"}}]})"));
    open();
    EXPECT_TRUE(stage.shows(TestBackend::EMAIL));
    EXPECT_TRUE(stage.shows("all"));
    EXPECT_THAT(tileTitles(), ElementsAre("", "<b>Bold</b>", ""));
    // The first two courses name no icon and get the default; the third requests its own.
    EXPECT_EQ(requests("/appAssets/generalCourseIcons/default.png"), 2);
    EXPECT_EQ(requests("/f.png"), 1);

    backend.answer(TestBackend::COURSES, {{"status", "success"}});
    choose("Songs");
    EXPECT_THAT(tileTitles(), IsEmpty());
    // An answer without a course list must not be stored, or later visits would find the category
    // empty.
    EXPECT_FALSE(LocalStorage::getCategoryData("Songs"));

    // With no category at all the market still finishes loading, and a tap on ALL has no grid to
    // act on.
    backend.categories["categories"] = Json::array();
    revisit();
    EXPECT_EQ(busyText(), std::nullopt);
    choose("ALL");
    EXPECT_EQ(stage.find<CategoryItemBlock>(), nullptr);
}

TEST_F(Market, AnswersMayArriveWhileItLeavesAndAfterItHasGone) {
    open();
    backend.hold(TestBackend::COURSES);
    // Holding the logout stretches the time between the decision to leave and the actual change of
    // screen.
    backend.hold(TestBackend::LOGOUT);
    choose("Songs");
    screen<MarketScreen>().navToWelcomeScreen();
    settle();

    // The market is still up, without its atlas.
    backend.release(TestBackend::COURSES);
    settle();
    backend.hold(TestBackend::PICTURES);
    choose("Ode to Joy");
    EXPECT_NE(stage.find<CoursePopup>(), nullptr);
    // With the atlas gone the icon cannot be added to it, but the tile still opens its course.
    EXPECT_EQ(AppContext::appAssets()->getTexture("market_Ode to Joy_4"), nullptr);

    backend.release(TestBackend::LOGOUT);
    settle();
    // These pictures belong to a screen that no longer exists; their arrival must change nothing.
    backend.release(TestBackend::PICTURES);
    EXPECT_EQ(screenId(), ScreenId::WELCOME_SCREEN);
    EXPECT_EQ(stage.find<CoursePopup>(), nullptr);
}

TEST_F(Market, TheCalloutLeadsToANewAvatar) {
    start();
    // The resting place serves as the measure for the next visit, where the callout must not take
    // its position from a screen still in motion.
    const Rect resting = stage.find<Callout>()->stageBounds();
    revisit(/*freshLogin=*/true); // Now the answer comes while the screen slides in.
    EXPECT_EQ(stage.find<Callout>()->stageBounds(), resting);

    choose("Add picture...");
    EXPECT_EQ(stage.find<Callout>(), nullptr);
    // Stands in for a picture chosen in the popup; the market has to pick it up from the user by
    // itself.
    AppContext::user()->setProfileImageBitmap(std::make_shared<Bitmap>(100, 100, 0x123456));
    closePopup();
    const Point avatar{55, 45};
    // The screenshot has an alpha byte in front, so the colour 0x123456 reads as 0xFF123456.
    EXPECT_EQ(stage->screenshot().pixel(int(avatar.x), int(avatar.y)), 0xFF123456);
    stage.tap(avatar);
    EXPECT_NE(stage.find<ProfileImagePopup>(), nullptr);

    revisit(/*freshLogin=*/true);
    // A user with a picture is no longer asked to add one, even after a fresh login.
    EXPECT_EQ(stage.find<Callout>(), nullptr);
    stage.tap(Point{1235, 45});
    EXPECT_EQ(screenId(), ScreenId::SETTINGS_SCREEN);
}

TEST_F(Market, TheBackKeyAsksBeforeItQuits) {
    open();
    std::vector<std::string> answers;
    auto& behaviours = AppContext::screenNativeBehaviourFunctionMap();
    // The handler refers to the local list, so it must not be called after the test; the map is
    // cleared below.
    behaviours[MarketScreen::ID].onExitAnswer = [&](const std::string& answer) { answers.push_back(answer); };
    stage.pressBack();
    // The second press closes the question without an answer, which is why "OK" is the one answer
    // recorded.
    stage.pressBack();
    EXPECT_EQ(stage.find<ExitPopup>(), nullptr);
    stage.pressBack();
    choose("OK");
    EXPECT_THAT(answers, ElementsAre("OK"));

    // Without a registered behaviour the key brings up no question.
    behaviours.clear();
    stage.pressBack();
    EXPECT_EQ(stage.find<ExitPopup>(), nullptr);
}

/// One of the market's loads, and how the user comes to it.
struct Load {
    const char* name;
    const char* endpoint;
    // A plain function pointer cannot capture anything, so the running app is passed in.
    void (*cause)(TestMarket&);
    const char* screenAfterSuccess;
    const char* screenAfterError;
};

// Each row pairs an endpoint with the steps that lead to its request. If the categories fail there
// is nothing to show and the user ends on the welcome screen, while the other loads leave the
// market standing.
const Load LOADS[] = {
    {"Categories", TestBackend::CATEGORIES, [](TestMarket& app) { app.revisit(); }, ScreenId::MARKET_SCREEN,
     ScreenId::WELCOME_SCREEN},
    {"Courses", TestBackend::COURSES, [](TestMarket& app) { app.choose("Songs"); }, ScreenId::MARKET_SCREEN,
     ScreenId::MARKET_SCREEN},
    {"LessonsOfACourse", TestBackend::TRACKS,
     [](TestMarket& app) {
         app.choose("First Frets");
         app.choose("Start Course");
     },
     ScreenId::PLAYER_SCREEN, ScreenId::MARKET_SCREEN},
    {"LessonsOfTheWelcomeOffer", TestBackend::TRACKS,
     [](TestMarket& app) {
         // Has to be set before the visit that reads it. Without a passing score the track and its
         // course are enough for the offer.
         app.backend.categories["last_track"] = {{"track", app.backend.tracks[1][0]},
                                                 {"course", app.backend.courses[0]}};
         app.revisit(/*freshLogin=*/true);
         app.choose("Try Again");
     },
     ScreenId::PLAYER_SCREEN, ScreenId::MARKET_SCREEN},
};

// GoogleTest finds this overload by the argument's namespace and prints the name in place of the
// raw bytes.
void PrintTo(const Load& load, std::ostream* out) {
    *out << load.name;
}

class ExpiredSession : public Market, public testing::WithParamInterface<Load> {
protected:
    /// Answers how many requests the load made.
    int expire(int times) {
        // Opening the market has already made requests, so just the difference belongs to this
        // load.
        const int before = requests(GetParam().endpoint);
        // Set after the market has opened, so the session expires on the load under test and not
        // earlier.
        backend.refuse(GetParam().endpoint, Constants::NO_ACTIVE_SESSION, times);
        GetParam().cause(*this);
        settle();
        return requests(GetParam().endpoint) - before;
    }

    void SetUp() override { open(); }
};

TEST_P(ExpiredSession, IsRenewedAndTheLoadRepeated) {
    // The refused request and its repetition after a new login.
    EXPECT_EQ(expire(1), 2);
    EXPECT_EQ(screenId(), GetParam().screenAfterSuccess);
    EXPECT_EQ(stage.find<ErrorPopup>(), nullptr);
    if (screenId() == ScreenId::MARKET_SCREEN) {
        EXPECT_EQ(tileTitles().size(), 3);
        EXPECT_EQ(stage.findAll<CategorySelectorItem>().size(), 3);
    }
}

TEST_P(ExpiredSession, IsRenewedOnlyOnce) {
    // Five refusals are more than the single repetition can use up, so the load stops after two
    // requests and shows an error.
    EXPECT_EQ(expire(5), 2);
    EXPECT_EQ(screenId(), GetParam().screenAfterError);
    EXPECT_NE(stage.find<ErrorPopup>(), nullptr);
    if (screenId() == ScreenId::MARKET_SCREEN) {
        EXPECT_EQ(stage.find<BusyControl>(), nullptr);
    }
}

TEST_P(ExpiredSession, LogsOutQuietlyWhenItCannotBeRenewed) {
    // The renewal needs a login. When that is refused the load is not repeated, and the user is
    // logged out without an error popup.
    backend.refuse(TestBackend::LOGIN, "bad_credentials");
    EXPECT_EQ(expire(1), 1);
    EXPECT_EQ(screenId(), ScreenId::WELCOME_SCREEN);
    EXPECT_EQ(AppContext::user(), nullptr);
    EXPECT_EQ(stage.find<ErrorPopup>(), nullptr);
}

// Makes twelve tests, the three above for each of the four loads.
INSTANTIATE_TEST_SUITE_P(Market, ExpiredSession, testing::ValuesIn(LOADS));

} // namespace
} // namespace fretzel::test
