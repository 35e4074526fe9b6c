/*
 * Drives the settings screen through taps and typed text and checks the popups, the requests sent
 * and what is stored locally. Each test starts on the screen with a user who has no stage name, so
 * the field for it is on show. A line break at the end of a text submits the form, as the enter
 * key would. Tests about timing hold an endpoint, leave the screen or log out, and then release
 * the answer to see what it may still change.
 */
#include "context/IPresenter.h"
#include "model/User.h"
#include "platform/controls/Header.h"
#include "platform/controls/TextInput.h"
#include "platform/controls/ToggleSwitch.h"
#include "support/AccountTest.h"
#include "ui/comps/popups/AboutPopup.h"
#include "utils/LocalStorage.h"
#include "utils/LoginHelper.h"

namespace fretzel::test {
namespace {

using namespace ScreenId;
using enum NavigationEvent;
using testing::ElementsAre;
using testing::IsEmpty;

class SettingsScreenTest : public AccountTest {
protected:
    SettingsScreenTest() : AccountTest({}) {
        // Changed before the application starts, so the user is loaded without a stage name and
        // the screen offers the field.
        backend.profile["user"]["stage_name"] = "";
        app.startOffScreen();
        app.goTo(NAV_SETTINGS_SCREEN);
    }

    /// What the next start of the application would find under `key`.
    Json stored(const char* key) {
        // Reads what has been flushed, so a preference that was changed in memory but not written
        // out does not count.
        return JsonUtil::field(app.runtime.store(Constants::PERSISTENCY_KEY).flushed, key);
    }

    // Empty when no login is stored, and also when the stored one has no regular part.
    static std::optional<std::string> storedPassword() {
        const auto login = LocalStorage::getLogin();
        return login && login->regular ? login->regular->password : std::nullopt;
    }

    // The profile travels as JSON text inside a single parameter, so it has to be parsed once
    // more. `value()` throws if the parameter was not sent.
    Json sentProfile() { return Json::parse(sent(TestBackend::UPDATE_PROFILE, "profile").value()); }

    // Enters the new password twice, so the two fields agree. Tests of a mismatch fill the fields
    // themselves.
    void changePassword(const std::string& old, const std::string& fresh) {
        tap(BTN_SETTING_SCREEN_CHANGE_PASSWORD_TXT);
        fill({old, fresh, fresh});
        tap(BTN_GENERAL_OK_TXT);
    }
};

TEST_F(SettingsScreenTest, BackButtonAndBackKeyLeadToTheMarket) {
    stage.tap(stage.find<Header>()->leftItems().childAt(0));
    app.settle();
    EXPECT_EQ(app.screenId(), MARKET_SCREEN);

    app.goTo(NAV_SETTINGS_SCREEN);
    AppContext::presenter().postLoad();
    // The popup is open when the back key is pressed; the key must lead to the market and leave no
    // popup behind.
    tap(BTN_SETTING_SCREEN_ABOUT_TXT);
    EXPECT_NE(stage.find<AboutPopup>(), nullptr);
    stage.pressBack();
    app.settle();
    EXPECT_EQ(app.screenId(), MARKET_SCREEN);
    EXPECT_EQ(popupCount(), 0U);
}

TEST_F(SettingsScreenTest, StageNameIsAskedForUntilItIsSet) {
    const int requests = http.count();
    tap(BTN_SETTING_SCREEN_SET_TXT);
    dismiss(text(MSG_SETTING_SCREEN_STAGE_NAME_CANT_BE_EMPTY));
    EXPECT_EQ(http.count(), requests);

    // A success status is not enough: an answer without a user, or with an empty stage name, is
    // reported as a general error.
    const std::pair<Json, std::string> failures[] = {
        {{{"status", "fail"}, {"error", "stage_name_invalid"}}, text("stage_name_invalid")},
        {{{"status", "success"}}, text(MSG_GENERAL_ERROR_TXT)},
        {{{"status", "success"}, {"user", {{"stage_name", ""}}}}, text(MSG_GENERAL_ERROR_TXT)},
    };
    // Filled once for the three attempts and the final one, so the text must survive each failure.
    // The quotes show that the name is escaped properly on its way through JSON.
    fill({"Ada \"B\""});
    for (const auto& [answer, message] : failures) {
        // The prepared answer serves one request, so after the loop the backend replies normally
        // again.
        backend.answer(TestBackend::UPDATE_PROFILE, answer, 1);
        tap(BTN_SETTING_SCREEN_SET_TXT);
        dismiss(message);
    }

    stage.tap(*stage.find<TextInput>());
    stage.type("\n");
    app.settle();
    dismiss(text(MSG_SETTING_SCREEN_STAGE_NAME_CREAT_SUCCESS));
    EXPECT_EQ(AppContext::user()->stageName(), "Ada \"B\"");
    EXPECT_FALSE(shows(LBL_SETTING_SCREEN_STAGE_NAME_TXT));
    // Entering the screen anew shows that the field stays away for good, not just on the screen
    // that set the name.
    app.goTo(NAV_SETTINGS_SCREEN);
    EXPECT_FALSE(shows(LBL_SETTING_SCREEN_STAGE_NAME_TXT));
}

TEST_F(SettingsScreenTest, StageNameIsKeptWhenItsAnswerOutlivesTheScreen) {
    backend.hold(TestBackend::UPDATE_PROFILE);
    fill({"Ada\n"});
    // Saving a name shows no busy overlay, so the player can leave with the request pending. The
    // late answer must still reach the user.
    EXPECT_EQ(app.busyText(), std::nullopt);
    stage.pressBack();
    app.settle();
    backend.release(TestBackend::UPDATE_PROFILE);
    EXPECT_EQ(AppContext::user()->stageName(), "Ada");
}

TEST_F(SettingsScreenTest, PickingALanguageRebuildsTheScreenInIt) {
    stage.tapText("English");
    stage.tapText("español");
    app.settle();
    EXPECT_EQ(stored("loc"), "es_ES");
    EXPECT_FALSE(stage.shows("Settings"));
    EXPECT_TRUE(shows(LBL_SETTING_SCREEN_TITLE_TXT));
    EXPECT_TRUE(stage.shows("español"));
    EXPECT_FALSE(stage.shows("English"));
}

// Each switch is flipped twice, there and back. Opening the screen again before looking for the
// label shows that its state is read from the preference and not left over from the tap.
TEST_F(SettingsScreenTest, SwitchesShowAndStoreTheirPreferences) {
    const struct {
        std::size_t index;
        const char* key;
        Json value;
        const char* label;
    } flips[] = {{0, "hand", 2, "Left"},
                 {0, "hand", 1, "Right"},
                 {1, "theme", "NONE", "Off"},
                 {1, "theme", "KX", "On"}};
    for (const auto& [index, key, value, label] : flips) {
        stage.tap(*stage.findAll<ToggleSwitch>().at(index));
        EXPECT_EQ(stored(key), value);
        app.goTo(NAV_SETTINGS_SCREEN);
        EXPECT_TRUE(stage.shows(label)) << label;
    }
}

// An empty password and one that differs just in its capital letter are turned down before any
// request is sent.
TEST_F(SettingsScreenTest, NewPasswordIsCheckedAndThenRenewsTheSession) {
    const int requests = http.count();
    changePassword(TestBackend::PASSWORD, "");
    dismiss("New password field cannot be empty.");
    fill({"new one", "New one\n"});
    dismiss("Password and retyped password doesn't match");
    EXPECT_EQ(http.count(), requests);

    // Only the retyped password is entered again; the other fields keep their texts, as the
    // request with the original old password shows.
    fill({"new one\n"});
    app.settle();
    EXPECT_EQ(sentProfile()["change_password"], (Json{{"old", TestBackend::PASSWORD}, {"new", "new one"}}));
    dismiss("Password changed successfully");
    EXPECT_EQ(popupCount(), 0U);

    // The change must leave a login that can renew the session. Only the success callback sets
    // `renewed`, so a failure leaves it false.
    bool renewed = false;
    LoginHelper::reValidateSession(OwnerRef::forever(), [&] { renewed = true; }, {});
    app.settle();
    EXPECT_TRUE(renewed);
}

// A lost connection and an answer that is not a JSON object say nothing about the password, so
// both give the general error. The stored password stays the old one after all three failures.
TEST_F(SettingsScreenTest, OnlyTheServerCanCallAPasswordWrong) {
    changePassword("guess", "new one");
    dismiss("Wrong password");

    backend.disconnect(TestBackend::UPDATE_PROFILE);
    changePassword(TestBackend::PASSWORD, "new one");
    dismiss(text(MSG_GENERAL_ERROR_TXT));

    backend.answer(TestBackend::UPDATE_PROFILE, "no object");
    changePassword(TestBackend::PASSWORD, "new one");
    dismiss(text(MSG_GENERAL_ERROR_TXT));
    EXPECT_EQ(storedPassword(), TestBackend::PASSWORD);
}

TEST_F(SettingsScreenTest, LogoutHoldsEvenWhenItsRequestFails) {
    // Combined with the hold, the request first stays pending and then fails on release. The
    // stored login is gone at once, but the cookies must wait until the request has ended.
    backend.disconnect(TestBackend::LOGOUT);
    backend.hold(TestBackend::LOGOUT);
    tap(BTN_SETTING_SCREEN_LOGOUT_TXT);
    EXPECT_EQ(app.busyText(), text(LBL_BUSY_CONTROL_LOGOUT_TXT));
    EXPECT_EQ(LocalStorage::getLogin(), std::nullopt);
    EXPECT_THAT(http.clearedCookies, IsEmpty()) << "The request still needs them";

    backend.release(TestBackend::LOGOUT);
    app.settle();
    EXPECT_THAT(http.clearedCookies, ElementsAre(AppContext::getServerName()));
    EXPECT_EQ(app.screenId(), WELCOME_SCREEN);
    EXPECT_EQ(app.busyText(), std::nullopt);
}

/// The parameter says whether the answers arrive before the logout's own.
class LateProfileAnswerTest : public SettingsScreenTest, public testing::WithParamInterface<bool> {};

TEST_P(LateProfileAnswerTest, DoesNotUndoALogout) {
    // The one answer serves both pending requests, the stage name and the password change. Applied
    // after the logout, it could bring back the user or store the new password.
    backend.answer(TestBackend::UPDATE_PROFILE,
                   {{"status", "success"}, {"user", {{"email", TestBackend::EMAIL}, {"stage_name", "Ada"}}}});
    backend.hold(TestBackend::UPDATE_PROFILE);
    backend.hold(TestBackend::LOGOUT);
    fill({"Ada\n"});
    changePassword(TestBackend::PASSWORD, "new one");
    tap(BTN_SETTING_SCREEN_LOGOUT_TXT);

    // With true, the profile answers arrive while the logout is still pending; with false, they
    // arrive after it has finished.
    backend.release(GetParam() ? TestBackend::UPDATE_PROFILE : TestBackend::LOGOUT);
    backend.release(GetParam() ? TestBackend::LOGOUT : TestBackend::UPDATE_PROFILE);
    app.settle();
    EXPECT_EQ(AppContext::user(), nullptr);
    EXPECT_EQ(LocalStorage::getLogin(), std::nullopt);
    EXPECT_THAT(app.runtime.credentials().passwords, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(BothOrders, LateProfileAnswerTest, testing::Bool());

} // namespace
} // namespace fretzel::test
