/*
 * Runs the app's start from launch to first screen under different accounts, stores and devices.
 * The test app supplies a backend, clock, analytics and system that record what the start does
 * with them, and the tests compare those records with the screen reached. Most of the setup must
 * be in place before the launch, since the start reads it on the way.
 */
#include "context/AppContext.h"
#include "context/Constants.h"
#include "dictionary/Dictionary.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TemporaryFolder.h"
#include "support/TestApp.h"
#include "ui/theme/FretzelMobileTheme.h"
#include "utils/LocalStorage.h"

#include <gmock/gmock.h>

namespace fretzel::test {
namespace {

using enum AppSetup::Account;
using testing::Contains;
using testing::ElementsAre;
using Call = TestAnalytics::Call;

TEST(StartUp, SplashBarFollowsTheGeneralAtlasAndThenGivesWayToTheOverlay) {
    TestApp app;
    // With the profile held back, the start stops behind the splash, so the overlay can be seen
    // before a screen is there.
    app.backend.hold(TestBackend::PROFILE);
    app.launch();
    app.stage.screenshot("splash");
    const std::vector<Image*> pictures = app.stage.findAll<Image>();
    ASSERT_EQ(pictures.size(), 4U);
    EXPECT_EQ(pictures[0]->bounds(), (Rect{0, 0, 1280, 800}));
    // 277 plus half of 246 is 400, the middle of the 800 high stage. In the same way the bar's
    // left edge at 512 plus half its full width of 256 is 640, the middle of 1280.
    EXPECT_NEAR(pictures[1]->y(), 277, 1e-6);
    EXPECT_NEAR(pictures[1]->height(), 246, 1e-6);
    const Weak<Image> bar = *pictures[3];
    EXPECT_NEAR(bar->x(), 512, 1e-6);
    EXPECT_NEAR(bar->y(), 603, 1e-6);

    std::vector<double> widths{bar->width()};
    Owner watcher;
    // The bar goes with the splash, so each frame asks the weak pointer before it reads the width.
    app.runtime.clock().everyFrame(watcher, [&](Seconds) {
        if (bar)
            widths.push_back(bar->width());
    });
    app.awaitSplash();

    EXPECT_FALSE(bar);
    EXPECT_DOUBLE_EQ(widths.front(), 25.6);
    // Some width between 100 and 200 shows that the bar grew on its way from 25.6, a tenth of its
    // full width, and did not jump to the end.
    EXPECT_THAT(widths, Contains(testing::DoubleNear(150, 50)));
    EXPECT_NEAR(widths.back(), 256, 1);
    EXPECT_EQ(app.busyText(), AppContext::getText(Dictionary::LBL_BUSY_CONTROL_WARMING_UP_TXT));
    EXPECT_EQ(app.screenId(), "");
    app.stage.screenshot("warming-up");
}

TEST(StartUp, FirstRunReachesThePreWelcomeScreenWithoutTheLoginAtlas) {
    TestApp app({.account = FirstRun});
    // Stored ahead of the launch, to show that the start clears the categories of an earlier run.
    LocalStorage::addCategoryData("Basics", {{"courses", Json::array()}});
    app.launch();
    app.runtime.deviceInfo().report({"Acme", "Slate 7"});
    app.awaitSplash();

    EXPECT_EQ(app.screenId(), ScreenId::PRE_WELCOME_SCREEN);
    EXPECT_FALSE(AppContext::appAssets()->loginLogo());
    EXPECT_FALSE(LocalStorage::getCategoryData("Basics"));
    EXPECT_TRUE(AppContext::polyphonicProcessor());
    EXPECT_TRUE(app.runtime.system().isKeptAwake);
    EXPECT_THAT(app.runtime.system().policyFiles,
                ElementsAre(AppContext::getAssetsServerName() + "/crossdomain.xml"));
    EXPECT_THAT(app.runtime.socialNetwork().calls, Contains("publishInstall"));
    // The order counts: the three properties are registered before the first event is tracked. The
    // maker and model reported above are joined into one "Device" text.
    EXPECT_THAT(app.runtime.analytics().calls,
                ElementsAre(Call{"registerOnce", "", {{"Platform", "AND"}}},
                            Call{"registerOnce", "", {{"Device", "Acme Slate 7"}}},
                            Call{"registerOnce", "", {{"Version", "2.2.1"}}}, Call{"track", "Start app"}));
}

TEST(StartUp, AStoreThatCannotBeReadLastsForTheRunAndTheStartLeadsOn) {
    const TemporaryFolder folder;
    const auto file = folder.path() / (std::string(Constants::PERSISTENCY_KEY) + ".json");
    // A folder with content stands where the store's file belongs, so it can be neither read as a
    // file nor simply replaced by one.
    std::filesystem::create_directories(file / "inside");
    std::vector<std::string> lines;
    // Declared with `lines` ahead of the app, so that both outlive whatever the app traces while
    // it ends.
    const Owner listener;
    traced().connect(listener, [&](const std::string& line) {
        if (line.starts_with("[Store]"))
            lines.push_back(line);
    });

    TestApp app({.account = FirstRun, .locale = "es_ES", .storeFolder = folder.path()});
    app.start();
    EXPECT_EQ(app.screenId(), ScreenId::PRE_WELCOME_SCREEN);
    app.stage.tapText(AppContext::getText(Dictionary::BTN_PREWELCOME_START_NOW_TXT));
    app.settle();

    EXPECT_EQ(app.screenId(), ScreenId::WELCOME_SCREEN);
    EXPECT_TRUE(LocalStorage::sawPreWelcome());
    EXPECT_EQ(LocalStorage::getLocale(), "es_ES");
    // The trouble is traced once for the run, even though values are stored after it.
    EXPECT_EQ(lines.size(), 1U);
    EXPECT_TRUE(std::filesystem::is_directory(file / "inside"));
}

TEST(StartUp, StoredLoginReachesTheMarketInTheStoredLanguage) {
    TestApp app({.locale = "es_ES"});
    // With no session on the server, the market can be reached only through the stored login.
    app.backend.hasSession = false;
    app.startOffScreen();

    EXPECT_EQ(app.screenId(), ScreenId::MARKET_SCREEN);
    EXPECT_EQ(AppContext::getText(Dictionary::BTN_GENERAL_CLOSE_TXT), "Cerrar");
    EXPECT_EQ(app.runtime.push().senderIds.size(), 1U);
    const auto& calls = app.runtime.analytics().calls;
    // The calls of the start itself come earlier, so just the last three belong to the login.
    EXPECT_THAT(std::span(calls).last(3),
                ElementsAre(Call{"identify", TestBackend::EMAIL}, Call{"nameTag", TestBackend::EMAIL},
                            Call{"track", "Login", {{"platform", "AND"}}}));
}

TEST(StartUp, NativeHooksQuitOnOkAndReportDeactivation) {
    TestApp app({.account = LoggedOut});
    app.startOffScreen();
    const auto& hooks = AppContext::screenNativeBehaviourFunctionMap();
    for (const char* id : {ScreenId::WELCOME_SCREEN, ScreenId::MARKET_SCREEN}) {
        hooks.at(id).onExitAnswer("CANCEL");
        EXPECT_FALSE(app.runtime.system().hasExited);
        hooks.at(id).onExitAnswer("OK");
        // Puts the flag back to false, so the next screen's "CANCEL" is tested from a fresh state.
        EXPECT_TRUE(std::exchange(app.runtime.system().hasExited, false));
    }

    int deactivations = 0;
    Owner player;
    hooks.at(ScreenId::PLAYER_SCREEN).subscribeDeactivate(player, [&] { ++deactivations; });
    app.stage.deactivate();
    EXPECT_EQ(deactivations, 1);
}

/// The longest side in hundredths of an inch, and the group.
class DeviceGroup : public testing::TestWithParam<std::pair<int, std::string>> {};

TEST_P(DeviceGroup, FollowsTheLongestSide) {
    const auto& [pixels, group] = GetParam();
    TestApp app({.device = {pixels, 400, 100}});
    app.launch();

    EXPECT_EQ(AppContext::deviceGroup(), group);
    // Read after the launch, which sets them to suit the device. The small group has its own set;
    // medium and large share the other.
    const std::array ratios{
        FretzelMobileTheme::HEADER_STAGE_HEIGHT_RATIO, FretzelMobileTheme::MARKET_HEADER_HEIGHT_RATIO,
        FretzelMobileTheme::MARKET_CATEGORY_SELECTOR_RATIO, FretzelMobileTheme::POPUP_CLOSE_BUTTON};
    EXPECT_EQ(ratios, group == "DEVICE_GROUP_SMALL" ? (std::array{0.12, 0.25, 0.11, 1.4})
                                                    : (std::array{0.085, 0.2, 0.09, 1.0}));
}

// At 100 pixels to the inch, 590 is 5.9 inches and small, while 600 is already medium. 750 is
// still medium and 751 is large, which fixes the upper limit at 7.5 inches.
INSTANTIATE_TEST_SUITE_P(StartUp, DeviceGroup,
                         testing::Values(std::pair(590, "DEVICE_GROUP_SMALL"),
                                         std::pair(600, "DEVICE_GROUP_MEDIUM"),
                                         std::pair(750, "DEVICE_GROUP_MEDIUM"),
                                         std::pair(751, "DEVICE_GROUP_LARGE")),
                         [](const auto& test) { return std::to_string(test.param.first); });

} // namespace
} // namespace fretzel::test
