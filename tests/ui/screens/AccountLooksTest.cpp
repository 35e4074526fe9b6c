/*
 * Walks through the account screens and popups from the first run to the settings, taking a
 * screenshot at each stop. It does so for each pairing of two devices and four locales,
 * left-handed throughout. The pictures are the main result, as little is asserted on the way. Each
 * step starts from the screen that the one before left open, so their order matters.
 */
#include "context/IPresenter.h"
#include "platform/controls/PickerList.h"
#include "support/AccountTest.h"

namespace fretzel::test {
namespace {

using DeviceAndLocale = std::tuple<bool, std::string>;

// Serves both as the test's suffix and in the screenshot names, for example "small_ru_RU", so the
// pairings do not overwrite each other's pictures. GoogleTest accepts only letters, digits and
// underscores here.
std::string nameOf(const DeviceAndLocale& param) {
    return (std::get<bool>(param) ? "small_" : "tablet_") + std::get<std::string>(param);
}

class AccountLooksTest : public AccountTest, public testing::WithParamInterface<DeviceAndLocale> {
protected:
    // GetParam() can be used this early because GoogleTest sets the parameter before it builds the
    // fixture.
    AccountLooksTest()
        : AccountTest({.account = Account::FirstRun,
                       .device = std::get<bool>(GetParam()) ? SMALL_DEVICE : TABLET,
                       .locale = std::get<std::string>(GetParam()),
                       .leftHanded = true}) {}

    void look(const std::string& name) { stage.screenshot("account-" + name + '-' + nameOf(GetParam())); }
    void lookAtPopup(const std::string& name) {
        look(name);
        app.closePopup();
    }
};

TEST_P(AccountLooksTest, NoTextIsCutOffFromFirstRunToSettings) {
    app.start();
    look("pre-welcome");
    tap(BTN_PREWELCOME_START_NOW_TXT);
    look("welcome");
    tap(BTN_LOGIN_FB_TXT);
    app.runtime.socialNetwork().loginFailed.dispatch({"", SocialError::LOGIN_UNAVAILABLE});
    lookAtPopup("social-failure");
    tap(BTN_LOGIN_SIGNUP_TXT);
    look("sign-up");
    tap(LBL_REGISTER_BACK_TXT);

    tap(BTN_LOGIN_LOGIN_TXT);
    // The same label is on both screens: the first tap opens the login form, the second sends it
    // unfilled.
    tap(BTN_LOGIN_LOGIN_TXT);
    lookAtPopup("wrong-login");
    tap(LBL_REGISTER_FORGOT_PASSOWRD_TXT);
    look("reset");
    tap(BTN_GENERAL_OK_TXT);
    lookAtPopup("refused-address");
    // The refusal lay on top of the reset popup, so a second one has to be closed.
    app.closePopup();
    tap(LBL_REGISTER_LOGIN_PROBLEM_TXT);
    fill({"I changed my strings and my e-mail address on the same day, and only the strings work."});
    lookAtPopup("support");
    fill({TestBackend::EMAIL, TestBackend::PASSWORD});
    look("login");

    // Erased before the login, so that the profile it loads has no stage name when the settings
    // are shown.
    backend.profile["user"].erase("stage_name");
    tap(BTN_LOGIN_LOGIN_TXT);
    AppContext::presenter().postLoad();
    app.goTo(NavigationEvent::NAV_SETTINGS_SCREEN);
    ASSERT_TRUE(shows(LBL_SETTING_SCREEN_STAGE_NAME_TXT));
    look("settings");
    tap(BTN_SETTING_SCREEN_CHANGE_PASSWORD_TXT);
    lookAtPopup("change-password");
    tap(BTN_SETTING_SCREEN_ABOUT_TXT);
    lookAtPopup("about");
    // The list of languages is left open, so it comes last.
    stage.tap(*stage.find<PickerList>());
    look("languages");
}

// 2 devices times 4 locales make 8 runs.
INSTANTIATE_TEST_SUITE_P(Everywhere, AccountLooksTest,
                         testing::Combine(testing::Bool(),
                                          testing::Values("en_us", "ru_RU", "es_ES", "pt_PT")),
                         [](const auto& test) { return nameOf(test.param); });

} // namespace
} // namespace fretzel::test
