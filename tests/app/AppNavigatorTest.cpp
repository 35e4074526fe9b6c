/*
 * Checks the roads between screens: which atlases and course pictures each one loads and drops,
 * what it leaves on the busy overlay, and what becomes of the user, the course and the session.
 * The fixture starts the app on the market with a test backend and swaps each screen for a plain
 * one that notes, while being built, what it finds. Tests raise an event, let the app settle and
 * compare those notes. Some also hold or cut off a server answer, to see how a road copes when it
 * comes late or not at all.
 */
#include "authenticate/IAuthenticateService.h"
#include "context/AppContext.h"
#include "context/IPresenter.h"
#include "dictionary/Dictionary.h"
#include "http/HttpCaller.h"
#include "model/User.h"
#include "support/TestApp.h"
#include "ui/comps/BusyControl.h"
#include "ui/comps/popups/ErrorPopup.h"
#include "utils/LocalStorage.h"

#include <gmock/gmock.h>

namespace fretzel::test {
namespace {

using enum NavigationEvent;
using testing::HasSubstr;

constexpr char PICTURE[] = "https://pictures.example/picture.png";

IAppAssets& assets() {
    return *AppContext::appAssets();
}

/// What the store holds besides the general atlas.
std::string held() {
    std::string names;
    // The names come out in this fixed order, so a player screen with its course picture reads
    // "player course".
    for (const auto& [name, texture] : {std::pair{"login", assets().loginLogo()},
                                        {"market", assets().marketSettingsIcon()},
                                        {"player", assets().playerSoundHole()},
                                        {"playend", assets().playEndHeart()},
                                        {"course", assets().getCustomUi(Constants::CUSTOM_UI_SOUND_HOLE)}})
        if (texture)
            names += (names.empty() ? "" : " ") + std::string(name);
    return names;
}

class PlainScreen final : public AppScreen {};

/// Starts logged in on the market, with plain screens that note what they find when they are built.
class AppNavigatorTest : public testing::Test {
protected:
    struct Visit {
        std::string id;
        std::string held;
        bool hasUser;
    };

    AppNavigatorTest() : app({.screens = plainScreens()}) {
        // Set before the start, so that the first course brings a sound hole picture whose
        // requests the tests can count, hold or cut off.
        app.backend.courses[0]["ui"] = {{"PLAYER_SOUNDHOLE", PICTURE}};
        app.start();
        app.backend.openLesson(1);
    }

    ScreenTable plainScreens() {
        ScreenTable screens = applicationScreens();
        for (ScreenEntry& entry : screens)
            entry.make = [this, id = entry.id] {
                // Noted at the moment of building, so a screen that comes before its atlas or its
                // user is caught even if they arrive later.
                visits.push_back({id, held(), AppContext::user() != nullptr});
                return std::make_unique<PlainScreen>();
            };
        return screens;
    }

    /// As a screen does it.
    void raise(NavigationEvent event, NavigationData data = {}) {
        app.screen().navigate(event, data);
        app.settle();
    }

    // Declared before `app`, so that it exists before the first screen is built and outlives the
    // app that writes to it.
    std::vector<Visit> visits;
    TestApp app;
};

TEST_F(AppNavigatorTest, EachRoadLoadsAndDropsItsAtlases) {
    struct Step {
        NavigationEvent event;
        const char* screen;
        const char* held;
        /// What the road leaves on the overlay for its screen to remove.
        const char* busyKey = nullptr;
    };
    // The steps run in one session, each from the screen that the last one reached. The course
    // picture stays from the player to the results and back, and the welcome road drops it.
    const Step steps[] = {
        {NAV_SETTINGS_SCREEN, "settings_screen", "market"},
        {NAV_SETTINGS_SCREEN, "settings_screen", "market"},
        {NAV_MARKET_SCREEN, "market_screen", "market", Dictionary::LBL_BUSY_CONTROL_LOADING_COURSES_TXT},
        {NAV_PLAYER_SCREEN, "player_screen", "player course", Dictionary::LBL_BUSY_CONTROL_LOADING_THEME_TXT},
        {NAV_PLAY_END_SCREEN, "play_end_screen", "playend course"},
        {NAV_PLAYER_SCREEN, "player_screen", "player course", Dictionary::LBL_BUSY_CONTROL_LOADING_THEME_TXT},
        {NAV_WELCOME_SCREEN, "welcome_screen", "login"},
        {NAV_LOGIN_SCREEN, "login_screen", "login"},
        {NAV_MARKET_SCREEN, "market_screen", "market", Dictionary::LBL_BUSY_CONTROL_LOADING_COURSES_TXT},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(eventName(step.event));
        // Undoes what the last step left behind: `postLoad` takes its text off the overlay, and
        // the lesson is opened again because the market road clears the track.
        AppContext::presenter().postLoad();
        app.backend.openLesson(1);
        visits.clear();
        raise(step.event);

        ASSERT_EQ(visits.size(), 1U);
        EXPECT_EQ(visits[0].id, step.screen);
        EXPECT_EQ(visits[0].held, step.held);
        // The welcome road is raised here without `logout`, so it keeps the user; the login road
        // does not.
        EXPECT_EQ(visits[0].hasUser, step.event != NAV_LOGIN_SCREEN);
        EXPECT_EQ(AppContext::track() == nullptr, step.event == NAV_MARKET_SCREEN);
        // A step without a key must leave no overlay at all, which reads as `nullopt` and not as
        // an empty text.
        EXPECT_EQ(app.busyText(),
                  step.busyKey ? std::optional(AppContext::getText(step.busyKey)) : std::nullopt);
        // `held` does not list this texture, which has to outlast each road.
        EXPECT_TRUE(assets().closeBtn());
    }
    EXPECT_EQ(app.runtime.http().count(PICTURE), 1) << "The results screen keeps the course's pictures";
    EXPECT_EQ(app.runtime.push().senderIds.size(), 2U) << "Once for each login";
}

TEST_F(AppNavigatorTest, EventOutsideTheScreensRowIsIgnored) {
    raise(NAV_LOGIN_SCREEN);
    EXPECT_EQ(app.screenId(), ScreenId::MARKET_SCREEN);
}

TEST_F(AppNavigatorTest, ScreenTakesItsPopupsWithIt) {
    // The weak pointer turns empty when the popup is destroyed, so it tells destroyed from merely
    // hidden.
    const Weak<ErrorPopup> popup = app.screen().showPopup<ErrorPopup>("Oops");
    raise(NAV_SETTINGS_SCREEN);
    EXPECT_FALSE(popup);
    EXPECT_FALSE(app.stage.shows("Oops"));
}

TEST_F(AppNavigatorTest, WelcomeRoadDropsThePreWelcomePicture) {
    // Without this check the last line would also pass if the picture had never been loaded.
    ASSERT_TRUE(assets().preWelcome1());
    raise(NAV_WELCOME_SCREEN);
    EXPECT_FALSE(assets().getTexture("preWelcome1"));
}

TEST_F(AppNavigatorTest, PlayerOpensWithoutACoursePicture) {
    app.backend.disconnect(TestBackend::PICTURES);
    raise(NAV_PLAYER_SCREEN);
    EXPECT_EQ(app.screenId(), ScreenId::PLAYER_SCREEN);
    EXPECT_EQ(held(), "player");

    // A course without "ui" has no theme to fetch, so the overlay names the building of the guitar
    // and not the loading of a theme.
    app.backend.courses[1].erase("ui");
    app.backend.openLesson(2);
    app.goTo(NAV_PLAYER_SCREEN);
    EXPECT_EQ(app.busyText(), AppContext::getText(Dictionary::LBL_BUSY_CONTROL_BUILDING_GUITAR_TXT));
}

TEST_F(AppNavigatorTest, LogoutClearsTheSessionWhateverTheServerAnswers) {
    // These values differ from those expected after the logout, so the checks below can tell a
    // reset from a state that was never touched.
    AppContext::setFreshLogin(false);
    AppContext::setSelectedCategory(1);
    LocalStorage::addCategoryData("Basics", {{"courses", Json::array()}});
    app.backend.disconnect(TestBackend::LOGOUT);
    raise(NAV_WELCOME_SCREEN, {.logout = true});

    EXPECT_EQ(app.screenId(), ScreenId::WELCOME_SCREEN);
    EXPECT_EQ(app.runtime.http().count(TestBackend::LOGOUT), 1);
    EXPECT_FALSE(AppContext::user() || AppContext::course() || AppContext::track());
    EXPECT_TRUE(AppContext::tracks().empty());
    EXPECT_EQ(AppContext::selectedCategory(), -1);
    EXPECT_TRUE(AppContext::freshLogin());
    EXPECT_FALSE(AppContext::authenticateService()->isAuthenticated());
    EXPECT_FALSE(LocalStorage::getCategoryData("Basics"));
    // The stored login outlasts the logout, because `SessionRevalidation` logs out first and then
    // logs in with it.
    EXPECT_TRUE(LocalStorage::getLogin());
}

TEST_F(AppNavigatorTest, MarketRoadLogsOutWhenTheProfileCannotBeHad) {
    AppContext::setUser(nullptr);
    // The status says success, but "user" is a text and no record, so the road ends up without a
    // user.
    app.backend.answer(TestBackend::PROFILE, {{"status", "success"}, {"user", "nobody"}});
    app.goTo(NAV_MARKET_SCREEN);
    EXPECT_EQ(app.screenId(), ScreenId::WELCOME_SCREEN);
    EXPECT_FALSE(app.backend.hasSession);
}

TEST_F(AppNavigatorTest, MarketOpensWithOrWithoutTheProfilePicture) {
    AppContext::user()->setProfileImageUrl(PICTURE);
    app.backend.disconnect(TestBackend::PICTURES, 1);
    // The one failure hits the first visit, the second visit asks again and gets the picture, and
    // the third uses the one it has. That makes two requests in three visits.
    for (const bool arrives : {false, true, true}) {
        raise(NAV_SETTINGS_SCREEN);
        raise(NAV_MARKET_SCREEN);
        EXPECT_EQ(app.screenId(), ScreenId::MARKET_SCREEN);
        EXPECT_EQ(AppContext::user()->profileImageBitmap() != nullptr, arrives);
    }
    EXPECT_EQ(app.runtime.http().count(PICTURE), 2);
}

TEST_F(AppNavigatorTest, OvertakenRoadNeverBuildsAScreenWithoutItsAtlasOrItsUser) {
    const std::map<std::string, std::string> atlasOf = {{"welcome_screen", "login"},
                                                        {"market_screen", "market"},
                                                        {"player_screen", "player"},
                                                        {"play_end_screen", "playend"}};
    const NavigationEvent roads[] = {NAV_WELCOME_SCREEN, NAV_MARKET_SCREEN, NAV_PLAYER_SCREEN,
                                     NAV_PLAY_END_SCREEN};
    // Starts one road and overtakes it with another. Without `waitsForServer` the second comes
    // before the app has settled at all; with it, the first has gone as far as the held answers
    // allow.
    const auto overtake = [&](NavigationEvent first, NavigationEvent second, bool waitsForServer) {
        // An earlier combination may have logged out, so the session, lesson and picture address
        // are set up anew. Dropping the course picture makes a player road ask for it again.
        app.backend.signIn();
        app.backend.openLesson(1);
        AppContext::user()->setProfileImageUrl(PICTURE);
        assets().unloadCustomUi();
        visits.clear();
        app.backend.hold(TestBackend::PICTURES);
        app.backend.hold(TestBackend::LOGOUT);

        app.navigator().navigate(first, {.logout = true});
        if (waitsForServer)
            app.settle();
        app.goTo(second, {.logout = true});
        app.backend.release(TestBackend::LOGOUT);
        app.backend.release(TestBackend::PICTURES);
        app.settle();

        // A failed assertion leaves just this lambda, so the remaining combinations still run.
        ASSERT_FALSE(visits.empty());
        for (const Visit& visit : visits) {
            // A part of the text is enough, since a course picture or a second atlas may be held
            // as well.
            EXPECT_THAT(visit.held, HasSubstr(atlasOf.at(visit.id))) << visit.id;
            EXPECT_EQ(visit.hasUser, visit.id != "welcome_screen") << visit.id;
        }
        EXPECT_THAT(held(), HasSubstr(atlasOf.at(app.screenId())));
        if (!AppContext::user()) {
            EXPECT_EQ(app.screenId(), ScreenId::WELCOME_SCREEN);
        }
    };
    // Four first roads, four second roads and two moments of overtaking make 32 combinations,
    // including a road overtaken by itself.
    for (const NavigationEvent first : roads)
        for (const NavigationEvent second : roads)
            for (const bool waitsForServer : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << eventName(first) << ", " << eventName(second) << ", " << waitsForServer);
                overtake(first, second, waitsForServer);
            }
}

TEST_F(AppNavigatorTest, PicturesThatArriveAfterTheWayBackDoNotDressTheNextCourse) {
    app.backend.hold(TestBackend::PICTURES);
    // Settling leaves the road waiting for its held picture, which then arrives when the market
    // has already been asked for.
    raise(NAV_PLAYER_SCREEN);
    app.goTo(NAV_MARKET_SCREEN);
    app.backend.release(TestBackend::PICTURES);
    app.settle();
    EXPECT_FALSE(assets().getCustomUi(Constants::CUSTOM_UI_SOUND_HOLE));
}

TEST_F(AppNavigatorTest, RequestsAndRoadsShareOneOverlay) {
    const BusyControl& overlay = *AppContext::busyControl();
    const auto send = [&](const LoaderParams& look) {
        AppContext::caller().doGet("https://slow.example", nullptr, OwnerRef::forever(), {}, true, look);
    };
    int taps = 0;
    app.screen().onTap(app.screen(), [&] { ++taps; });

    AppContext::presenter().preLoad("Road");
    // A request without a look of its own leaves the text and opacity of the road's overlay as
    // they are.
    send({});
    EXPECT_EQ(app.busyText(), "Road");
    EXPECT_DOUBLE_EQ(overlay.overlayOpacity(), 0.95);
    app.stage.tap({10, 10});
    EXPECT_EQ(taps, 0);

    // The end of the request takes the overlay down, although the road had put it up, and taps
    // reach the screen again.
    app.runtime.http().last().fail();
    EXPECT_EQ(app.busyText(), std::nullopt);
    app.stage.tap({10, 10});
    EXPECT_EQ(taps, 1);

    send({});
    EXPECT_EQ(app.busyText(), "");
    EXPECT_DOUBLE_EQ(overlay.overlayOpacity(), 0.5);
    // A request that brings a text and an opacity replaces the look of the blank one still under
    // way.
    send({"Logging in", 0.75});
    EXPECT_EQ(app.busyText(), "Logging in");
    EXPECT_DOUBLE_EQ(overlay.overlayOpacity(), 0.75);
    app.stage.screenshot("busy");
}

} // namespace
} // namespace fretzel::test
