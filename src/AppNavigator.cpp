/*
 * Turns navigation events into roads, each of which swaps texture atlases, fetches what its screen
 * needs and then shows it. The later steps run in callbacks, so another road may start before one
 * has finished. The user, course and track in `AppContext` are the shared state by which roads
 * notice this: a callback looks at them again before it opens the market, player or results
 * screen.
 */
#include "AppNavigator.h"

#include "authenticate/IAuthenticateService.h"
#include "context/AppContext.h"
#include "context/IPresenter.h"
#include "dictionary/Dictionary.h"
#include "http/HttpCaller.h"
#include "model/User.h"
#include "model/UserCourse.h"
#include "platform/runtime/Log.h"
#include "utils/FZAnalytics.h"
#include "utils/LocalStorage.h"
#include "utils/LoginHelper.h"

namespace fretzel {
namespace {

using enum NavigationEvent;

IAppAssets& assets() {
    return *AppContext::appAssets();
}

void showBusy(std::string_view textKey) {
    AppContext::presenter().preLoad(AppContext::getText(textKey));
}

/// The stored login stays: whoever asks for the logout decides about that.
void clearSession() {
    // Callbacks still under way test the track, user and course, so setting them to null keeps
    // those roads from opening their screens for a user who has left.
    AppContext::setTrack(nullptr);
    AppContext::setUser(nullptr);
    AppContext::setTracks({});
    AppContext::setCourse(nullptr);
    AppContext::authenticateService()->reset();
    LocalStorage::cleanCourses();
    AppContext::resetSelectedCategory();
}

// Leaves out pictures that are absent or have an empty address, so the result may be empty.
IAppAssets::UrlsByName playerPicturesOf(const UserCourse& course) {
    IAppAssets::UrlsByName urls;
    for (const auto& [name, url] :
         {std::pair<const char*, UserCourse::Url>{Constants::CUSTOM_UI_LEFT_BG, course.playerCustomLeftBG()},
          {Constants::CUSTOM_UI_RIGHT_BG, course.playerCustomRightBG()},
          {Constants::CUSTOM_UI_SOUND_HOLE, course.soundHoleIconUrl()}})
        if (url && !url->empty())
            urls[name] = *url;
    return urls;
}

} // namespace

AppNavigator::AppNavigator(ScreenTable screens) {
    for (ScreenEntry& entry : screens) {
        // The factory outlives `screens`, which ends with this constructor, so it holds its own
        // copy of the entry. A screen can only cause the events listed in its entry; others are
        // dropped without a trace.
        addScreen(entry.id, [this, entry] {
            auto screen = entry.make();
            screen->navigationRequested.connect(
                *screen, [this, events = entry.events](NavigationEvent event, NavigationData data) {
                    if (std::ranges::find(events, event) != events.end())
                        navigate(event, data);
                });
            return screen;
        });
    }
}

// The market road uses only `isLogin` and the welcome road only the logout fields; the other roads
// take nothing from `data`.
void AppNavigator::navigate(NavigationEvent event, NavigationData data) {
    trace("[Main] ", eventName(event));
    switch (event) {
    case NAV_WELCOME_SCREEN:
        return welcomeRoad(data);
    case NAV_LOGIN_SCREEN:
        return loginRoad();
    case NAV_MARKET_SCREEN:
        return marketRoad(data.isLogin);
    case NAV_PLAYER_SCREEN:
        return playerRoad();
    case NAV_PLAY_END_SCREEN:
        return resultsRoad();
    case NAV_SETTINGS_SCREEN:
        return settingsRoad();
    }
}

void AppNavigator::welcomeRoad(NavigationData data) {
    assets().unloadMarketAtlas();
    assets().unloadPlayerAtlas();
    assets().unloadPlayendAtlas();
    assets().unloadCustomUi();

    // This test comes before the logout, so until the pre-welcome screen counts as seen, a logout
    // request just leads there.
    if (!LocalStorage::sawPreWelcome()) {
        AppContext::analytics().track("Start app");
        AppContext::authenticateService()->publishFacebookAddInstall();
        showScreen(ScreenId::PRE_WELCOME_SCREEN);
    } else if (data.logout) {
        assets().createLoginAtlas(this, [this, data] { logOut(data.forgetLogin); });
    } else {
        // The pre-welcome texture is removed only after the welcome screen has taken over.
        assets().createLoginAtlas(this, [this] {
            showScreen(ScreenId::WELCOME_SCREEN);
            AppContext::presenter().postLoad();
            assets().removeTexture(IAppAssets::PRE_WELCOME_TEXTURE);
        });
    }
}

// The session is cleared in the answer to the request, not before it. Until then the user, course
// and track are still set.
void AppNavigator::logOut(bool forgetLogin) {
    AppContext::setFreshLogin(true);
    LoginHelper::logout(this, [this, forgetLogin](const Json&) {
        if (forgetLogin) {
            // The request needed the cookies, but may have failed to end them; and an answer that came in
            // meanwhile may have stored the login again.
            LoginHelper::dropSessionCookies();
            LocalStorage::clearLoginData();
        }
        clearSession();
        // Another road may have dropped the login atlas while the request was under way, so it is
        // checked again here.
        withAtlas(AtlasFamily::Login, [this] { showScreen(ScreenId::WELCOME_SCREEN); });
    });
}

void AppNavigator::loginRoad() {
    AppContext::setUser(nullptr);
    showScreen(ScreenId::LOGIN_SCREEN);
}

// When the settings are already showing, the screen is cleared first and then shown anew.
void AppNavigator::settingsRoad() {
    if (activeScreenId() == ScreenId::SETTINGS_SCREEN)
        clearScreen();
    showScreen(ScreenId::SETTINGS_SCREEN);
}

// Clearing the track also tells a results road still loading that it has been overtaken. Without a
// user the profile is fetched first, and entry then counts as a login whatever `isLogin` says.
void AppNavigator::marketRoad(bool isLogin) {
    showBusy(Dictionary::LBL_BUSY_CONTROL_LOADING_COURSES_TXT);
    AppContext::setTrack(nullptr);
    assets().unloadPlayerAtlas();
    assets().unloadLoginAtlas();
    assets().unloadPlayendAtlas();
    assets().unloadCustomUi();
    assets().createMarketAtlas(this, [this, isLogin] {
        // Pictures that were still on their way would otherwise stay, and be taken for the next course's.
        assets().unloadCustomUi();
        if (AppContext::user())
            enterMarket(isLogin);
        else
            fetchProfile();
    });
}

// A failed answer goes through the whole logout by way of `welcomeRoad`, so the session data is
// cleared before the welcome screen shows.
void AppNavigator::fetchProfile() {
    LoginHelper::getUserProfile(this, [this](const Json& answer) {
        if (ServerAnswer::isSuccess(answer))
            enterMarket(/*isLogin=*/true);
        else
            welcomeRoad({.logout = true});
    });
}

// Needs a user in `AppContext`. The profile picture is fetched only if there is an address and no
// bitmap yet; otherwise the market opens directly.
void AppNavigator::enterMarket(bool isLogin) {
    if (isLogin && AppContext::subscribePushNotification())
        AppContext::subscribePushNotification()();

    const auto enter = [this] {
        // The atlas is asked for again because fetching the picture takes time, in which another
        // road may have unloaded it.
        withAtlas(AtlasFamily::Market, [this] {
            // A logout that has overtaken this road has the last word.
            if (AppContext::user())
                showScreen(ScreenId::MARKET_SCREEN);
        });
    };
    const auto user = AppContext::user();
    const auto url = user->profileImageUrl();
    if (!url || user->profileImageBitmap()) {
        enter();
        return;
    }
    // Captures the user it was asked for, so a late picture cannot land on whoever is logged in by
    // then.
    const auto keepPicture = [user, enter](Bitmap picture) {
        user->setProfileImageBitmap(std::make_shared<const Bitmap>(std::move(picture)));
        enter();
    };
    // `enter` is also passed by itself, so the market can open without a picture.
    AppContext::caller().doGetBitmap(*url, this, keepPicture, enter);
}

// Unlike the market road, this one unloads the other atlases only once its own is there.
void AppNavigator::playerRoad() {
    showBusy(Dictionary::LBL_BUSY_CONTROL_BUILDING_GUITAR_TXT);
    assets().createPlayerAtlas(this, [this] {
        assets().unloadLoginAtlas();
        assets().unloadMarketAtlas();
        assets().unloadPlayendAtlas();
        enterPlayer();
    });
}

void AppNavigator::enterPlayer() {
    const auto course = AppContext::course();
    if (!course) {
        // Only a logout takes the course away; the market road finds out where the user now belongs.
        marketRoad(/*isLogin=*/false);
        return;
    }
    // The busy text changes only when there are pictures to load, but an empty map goes through
    // `loadCustomUi` as well, so there is one way to the screen.
    const auto urls = playerPicturesOf(*course);
    if (!urls.empty())
        AppContext::presenter().setBusyText(
            AppContext::getText(Dictionary::LBL_BUSY_CONTROL_LOADING_THEME_TXT));
    // The course is tested again at the end, since a logout may have come during the loading.
    // Nothing is shown then, and the screen is left to that logout.
    assets().loadCustomUi(urls, this, [this](const IAppAssets::TexturesByName&) {
        withAtlas(AtlasFamily::Player, [this] {
            if (AppContext::course())
                showScreen(ScreenId::PLAYER_SCREEN);
        });
    });
}

void AppNavigator::resultsRoad() {
    assets().unloadPlayerAtlas();
    showBusy(Dictionary::LBL_BUSY_CONTROL_PLEASE_WAIT_TXT);
    assets().createPlayendAtlas(this, [this] {
        // A road to the market that has overtaken this one has cleared the lesson, and shows its screen next.
        if (!AppContext::track())
            return;
        showScreen(ScreenId::PLAY_END_SCREEN);
        AppContext::presenter().postLoad();
    });
}

// Runs `next` at once if the atlas is held, and otherwise hands it on to run after the atlas is
// created. Callers must therefore not count on `next` having run when this returns.
void AppNavigator::withAtlas(AtlasFamily family, std::function<void()> next) {
    if (assets().holdsAtlas(family))
        next();
    else
        assets().createAtlas(family, this, std::move(next));
}

} // namespace fretzel
