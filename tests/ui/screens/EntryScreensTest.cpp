/*
 * Takes a visitor from the first start through the welcome, sign-up and login screens to the
 * market, and tries the help popups on the way. The fixtures build on each other: each constructor
 * goes one tap further, so a test starts on the screen it is about. Tests steer the backend by
 * refusing, answering, disconnecting or holding a request. A held request is how they act while an
 * answer is still outstanding, and it has to be released before its outcome can be checked.
 */
#include "context/IPresenter.h"
#include "platform/controls/TextInput.h"
#include "support/AccountTest.h"
#include "utils/LocalStorage.h"

namespace fretzel::test {
namespace {

using namespace ScreenId;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class FirstRunTest : public AccountTest {
protected:
    FirstRunTest() : AccountTest({.account = Account::FirstRun}) { app.start(); }
};

TEST_F(FirstRunTest, StartIsRememberedAndLeadsToTheWelcomeScreen) {
    EXPECT_EQ(app.screenId(), PRE_WELCOME_SCREEN);
    // std::nullopt means that no overlay is up, which is not the same as an overlay without words.
    EXPECT_EQ(app.busyText(), std::nullopt);
    // The back key asks nothing here and must not count as having seen the screen.
    stage.pressBack();
    EXPECT_EQ(popupCount(), 0U);
    EXPECT_FALSE(LocalStorage::sawPreWelcome());

    tap(BTN_PREWELCOME_START_NOW_TXT);
    EXPECT_EQ(app.screenId(), WELCOME_SCREEN);
    // Restarting the stores before reading shows that the flag was saved and not just held in
    // memory.
    app.runtime.restartStores();
    EXPECT_TRUE(LocalStorage::sawPreWelcome());
}

class WelcomeScreenTest : public AccountTest {
protected:
    WelcomeScreenTest() : AccountTest({.account = Account::LoggedOut}) { app.start(); }

    // Checks what a login of either kind leaves behind. The count of exactly 1 also catches a
    // second subscription from the same visit.
    void expectEnteredAs(const std::string& email) {
        EXPECT_EQ(app.screenId(), MARKET_SCREEN);
        EXPECT_EQ(AppContext::userEmail(), email);
        EXPECT_EQ(app.runtime.push().senderIds.size(), 1U) << "A login subscribes to push messages";
    }

    // Both references are bound after the AccountTest base has built the app, and before the
    // constructor's body starts it.
    TestSocialNetwork& social = app.runtime.socialNetwork();
    TestAnalytics& analytics = app.runtime.analytics();
};

TEST_F(WelcomeScreenTest, BackKeyAsksBeforeQuittingAlsoOverTheSignUpPanel) {
    stage.pressBack();
    EXPECT_TRUE(shows(LBL_GENERAL_ARE_YOU_SURE_TXT));
    // A second press closes the question instead of confirming it.
    stage.pressBack();
    EXPECT_EQ(popupCount(), 0U);

    tap(BTN_LOGIN_SIGNUP_TXT);
    stage.pressBack();
    // Declining must bring the visitor back to the open sign-up panel, not to the bare welcome
    // screen.
    tap(BTN_LOGIN_PROBLEM_CANCEL_TXT);
    EXPECT_TRUE(shows(BTN_REGISTER_CREATE_ACCOUNT_TXT));
    EXPECT_FALSE(app.runtime.system().hasExited);
    stage.pressBack();
    tap(BTN_GENERAL_OK_TXT);
    EXPECT_TRUE(app.runtime.system().hasExited);
}

TEST_F(WelcomeScreenTest, SocialLoginEntersAfterACancelledOneAndThenNeedsNoDialog) {
    tap(BTN_LOGIN_FB_TXT);
    // A cancelled dialog is no failure: no popup, and the overlay goes, so the button can be
    // tapped again.
    social.loginCancelled.dispatch();
    EXPECT_EQ(popupCount(), 0U);
    EXPECT_EQ(app.busyText(), std::nullopt);

    tap(BTN_LOGIN_FB_TXT);
    social.completeLogin(TestBackend::SOCIAL_TOKEN);
    app.settle();
    expectEnteredAs(TestBackend::EMAIL);

    app.goTo(NavigationEvent::NAV_WELCOME_SCREEN);
    // Emptied so that the check below sees this login alone. It reaches the market without a call
    // to the social network.
    social.calls.clear();
    tap(BTN_LOGIN_FB_TXT);
    EXPECT_EQ(app.screenId(), MARKET_SCREEN);
    EXPECT_THAT(social.calls, ElementsAre());
}

TEST_F(WelcomeScreenTest, UnavailableSocialLoginOffersEmail) {
    const auto fail = [this] {
        tap(BTN_LOGIN_FB_TXT);
        social.loginFailed.dispatch({"Not on this device", SocialError::LOGIN_UNAVAILABLE});
        EXPECT_TRUE(shows(LBL_FB_LOGIN_ERROR_TXT));
    };
    // Run twice because the popup has two ways out: closing it stays on the welcome screen, the
    // e-mail button leads to the login.
    fail();
    app.closePopup();
    EXPECT_EQ(app.screenId(), WELCOME_SCREEN);

    fail();
    tap(BTN_CONNECT_VIA_EMAIL_TXT);
    EXPECT_EQ(app.screenId(), LOGIN_SCREEN);
    EXPECT_EQ(popupCount(), 0U);
}

TEST_F(WelcomeScreenTest, SocialLoginThatTheServerRefusesRemovesTheOverlay) {
    tap(BTN_LOGIN_FB_TXT);
    social.completeLogin("forged");
    app.settle();
    // The first refusal is followed by a logout and a second login without another tap. After that
    // one is refused too, the error has to show and the overlay to be gone.
    social.completeLogout();
    social.completeLogin("forged");
    app.settle();
    EXPECT_TRUE(shows(LBL_FB_LOGIN_ERROR_TXT));
    EXPECT_EQ(app.busyText(), std::nullopt);
}

TEST_F(WelcomeScreenTest, SocialFailureAfterTheScreenHasGoneShowsNothing) {
    tap(BTN_LOGIN_FB_TXT);
    // Moves on to the login screen while the social login is pending, so its failure arrives for a
    // screen that has been left.
    tap(BTN_LOGIN_LOGIN_TXT);
    social.loginFailed.dispatch({"Not on this device", SocialError::LOGIN_UNAVAILABLE});
    EXPECT_EQ(popupCount(), 0U);
}

class SignUpTest : public WelcomeScreenTest {
protected:
    // The base constructor has already started the app, so the button is there to tap.
    SignUpTest() { tap(BTN_LOGIN_SIGNUP_TXT); }
};

TEST_F(SignUpTest, CreatesTheAccountAsTypedAndEnters) {
    EXPECT_FALSE(shows(BTN_LOGIN_FB_TXT));
    // Each value could be damaged on its way: a leading space that might be trimmed, an ampersand
    // that might split a form field, and letters outside ASCII.
    fill({" Bo@example.com", "pass&word", "Бо"});
    tap(BTN_REGISTER_CREATE_ACCOUNT_TXT);

    EXPECT_EQ(sent(TestBackend::CREATE_USER, "password"), "pass&word");
    EXPECT_EQ(sent(TestBackend::CREATE_USER, "stage_name"), "Бо");
    expectEnteredAs(" Bo@example.com");
    // "Login" comes before "Register success": creating the account is followed by a login, and
    // success is reported after both.
    EXPECT_THAT(analytics.events(), ElementsAre("Register start", "Login", "Register success"));
    EXPECT_EQ(analytics.propertiesOf("Register success"), (Json{{"platform", "AND"}}));
}

TEST_F(SignUpTest, PanelKeepsItsTextsForTheVisitButNotTheKeyboard) {
    fill({"bo@example.com", "secret", "Bo"});
    tap(LBL_REGISTER_BACK_TXT);
    // A line break sends the form while a field has the focus. With the panel closed it must do
    // nothing.
    stage.type("\n");
    EXPECT_EQ(http.count(TestBackend::CREATE_USER), 0);
    EXPECT_FALSE(shows(BTN_REGISTER_CREATE_ACCOUNT_TXT));

    tap(BTN_LOGIN_SIGNUP_TXT);
    EXPECT_EQ(stage.findAll<TextInput>().at(0)->text(), "bo@example.com");
    // The panel was opened twice, but the start is tracked once.
    EXPECT_THAT(analytics.events(), ElementsAre("Register start"));
}

TEST_F(SignUpTest, OnlyTheAddressIsChecked) {
    // The line break in the third field sends the form. The address has no @ and is stopped before
    // a request is made.
    fill({"nobody", "", "\n"});
    dismiss("Bad email format");
    EXPECT_EQ(http.count(TestBackend::CREATE_USER), 0);

    backend.refuse(TestBackend::CREATE_USER, "password_required");
    // "@ab" passes the check, so the empty password is left for the server to refuse. A stage name
    // typed as "Stage Name" is sent as the word "null", an empty one as it is.
    for (const auto& [typed, stageName] : {std::pair{"", ""}, {"Stage Name", "null"}}) {
        fill({"@ab", "", typed});
        tap(BTN_REGISTER_CREATE_ACCOUNT_TXT);
        EXPECT_EQ(sent(TestBackend::CREATE_USER, "stage_name"), stageName);
        dismiss(text("password_required"));
    }
    EXPECT_THAT(analytics.events(), ElementsAre("Register start"));
}

TEST_F(SignUpTest, AccountThatCannotLogInIsReported) {
    // Creating the account still works and only the login after it fails. The panel stays open,
    // and the failure is tracked with its reason.
    backend.disconnect(TestBackend::LOGIN);
    fill({"bo@example.com", "secret", "Bo\n"});
    app.settle();
    dismiss(text(MSG_GENERAL_ERROR_TXT));
    EXPECT_TRUE(shows(BTN_REGISTER_CREATE_ACCOUNT_TXT));
    EXPECT_EQ(analytics.propertiesOf("Register failure"), (Json{{"platform", "AND"}, {"reason", "ioError"}}));
}

class LoginScreenTest : public WelcomeScreenTest {
protected:
    LoginScreenTest() { tap(BTN_LOGIN_LOGIN_TXT); }
};

TEST_F(LoginScreenTest, SendsOnceBehindTheOverlayAndEnters) {
    // Holding the answer keeps the overlay up, so the line break comes while the first request is
    // under way. A count of 1 shows that it was not sent again.
    backend.hold(TestBackend::LOGIN);
    fill({TestBackend::EMAIL, TestBackend::PASSWORD});
    tap(BTN_LOGIN_LOGIN_TXT);
    EXPECT_EQ(app.busyText(), text(LBL_BUSY_CONTROL_LOGIN_TXT));
    stage.type("\n");
    EXPECT_EQ(http.count(TestBackend::LOGIN), 1);

    backend.release(TestBackend::LOGIN);
    app.settle();
    expectEnteredAs(TestBackend::EMAIL);
}

TEST_F(LoginScreenTest, EnterLogsInAndTheOtherWordForSuccessCounts) {
    // "success": "true" is accepted in place of a status. As this answer is canned, the session is
    // set by hand.
    backend.answer(TestBackend::LOGIN, {{"success", "true"}});
    backend.hasSession = true;
    fill({"", "\n"});
    app.settle();
    // The form's address was empty, so the one entered with has to come from the server.
    expectEnteredAs(TestBackend::EMAIL);
}

TEST_F(LoginScreenTest, PasswordCannotBeReadOffTheScreen) {
    const auto lookWith = [this](const std::string& email, const std::string& password) {
        fill({email, password});
        // Without this, a picture could differ through the focus alone.
        stage->clearFocus();
        return stage->screenshot().encodePng();
    };
    // The passwords differ but are equally long, so the pictures must match to the byte. The other
    // address is the counter-check that typed text does change the picture.
    const auto look = lookWith("ada", "one");
    EXPECT_TRUE(look == lookWith("ada", "two"));
    EXPECT_FALSE(look == lookWith("bob", "one"));
}

TEST_F(LoginScreenTest, EveryFailureIsExplained) {
    // An error code with a text of its own is shown as that text. An unknown code, an error that
    // is a list and an answer that is no object fall back to the general message.
    const std::pair<Json, std::string> cases[] = {
        {{{"status", "fail"}, {"error", "no_active_session"}}, text("no_active_session")},
        {{{"status", "fail"}, {"error", "unheard_of"}}, text(MSG_GENERAL_ERROR_TXT)},
        {{{"success", "false"}, {"error", {1, 2}}}, text(MSG_GENERAL_ERROR_TXT)},
        {"no object", text(MSG_GENERAL_ERROR_TXT)},
    };
    for (const auto& [answer, message] : cases) {
        backend.answer(TestBackend::LOGIN, answer);
        // The form can stay as it is, because the answer is fixed beforehand.
        tap(BTN_LOGIN_LOGIN_TXT);
        dismiss(message);
    }
    backend.disconnect(TestBackend::LOGIN);
    tap(BTN_LOGIN_LOGIN_TXT);
    dismiss(text(MSG_GENERAL_ERROR_TXT));
    EXPECT_EQ(app.screenId(), LOGIN_SCREEN);
}

TEST_F(LoginScreenTest, WrongLoginOffersBothKindsOfHelp) {
    const std::pair<const char*, std::string> offers[] = {
        {BTN_POPUP_FORGOT_PASSWORD_TXT, ' ' + text(LBL_FORGOT_PASSWORD_POPUP_TXT)},
        {BTN_POPUP_CCONTACT_SUPPORT_TXT, text(LBL_LOGIN_PROBLEM_POPUP_TXT)},
    };
    for (const auto& [button, helpText] : offers) {
        tap(BTN_LOGIN_LOGIN_TXT);
        EXPECT_TRUE(shows(Constants::INVALID_EMAIL_ADDRESS));
        tap(button);
        EXPECT_TRUE(stage.shows(helpText));
        app.closePopup();
        // One closePopup() leaves nothing behind, so the help has replaced the wrong-login popup
        // and not been laid over it.
        EXPECT_EQ(popupCount(), 0U);
    }
}

TEST_F(LoginScreenTest, FailuresThatComeTogetherShowOnePopup) {
    // Another road that ends meanwhile may take the overlay down, and the form be sent again.
    backend.hold(TestBackend::LOGIN);
    // The line break sends the first request. postLoad() then takes the overlay down, which lets
    // the button send a second while both are held.
    fill({TestBackend::EMAIL, "wrong\n"});
    AppContext::presenter().postLoad();
    tap(BTN_LOGIN_LOGIN_TXT);
    ASSERT_EQ(http.count(TestBackend::LOGIN), 2);

    backend.release(TestBackend::LOGIN);
    app.settle();
    // Both requests fail on release, but the second failure must not add a popup.
    EXPECT_EQ(popupCount(), 1U);
    EXPECT_TRUE(shows(BTN_POPUP_FORGOT_PASSWORD_TXT));
}

TEST_F(LoginScreenTest, LeavingTakesThePopupsAndTheTextsAlong) {
    fill({"typed", "typed"});
    tap(LBL_REGISTER_FORGOT_PASSOWRD_TXT);
    // Confirming without an address adds the refusal on top of the reset popup, which makes two.
    tap(BTN_GENERAL_OK_TXT);
    EXPECT_EQ(popupCount(), 2U);
    // A single press leaves the screen although two popups are open, and both go with it.
    stage.pressBack();
    app.settle();
    EXPECT_EQ(app.screenId(), WELCOME_SCREEN);
    EXPECT_EQ(popupCount(), 0U);

    tap(BTN_LOGIN_LOGIN_TXT);
    EXPECT_EQ(stage.find<TextInput>()->text(), "");
    tap(LBL_REGISTER_BACK_TXT);
    EXPECT_EQ(app.screenId(), WELCOME_SCREEN);
}

TEST_F(LoginScreenTest, AnswerAfterTheScreenHasGoneChangesNothing) {
    // The wrong password would bring a popup and the right one would enter the market. Once the
    // screen has been left, neither may happen.
    for (const char* password : {"wrong", TestBackend::PASSWORD}) {
        backend.hold(TestBackend::LOGIN);
        fill({TestBackend::EMAIL, password + std::string("\n")});
        stage.pressBack();
        app.settle();
        backend.release(TestBackend::LOGIN);
        app.settle();
        EXPECT_EQ(app.screenId(), WELCOME_SCREEN);
        EXPECT_EQ(popupCount(), 0U);
        // Opens the login screen again for the next round.
        tap(BTN_LOGIN_LOGIN_TXT);
    }
}

using AccountHelpTest = LoginScreenTest;

TEST_F(AccountHelpTest, ResetKeepsARefusedAddressAndReportsOverWhateverScreenIsUp) {
    tap(LBL_REGISTER_FORGOT_PASSOWRD_TXT);
    fill({"a@example.com\n"});
    dismiss(text(LBL_INVALID_EMAIL_TXT));
    // The refused address stays in the field to be corrected, and no request was made for it.
    EXPECT_EQ(stage.find<TextInput>()->text(), "a@example.com");
    EXPECT_EQ(http.count(TestBackend::RESET_PASSWORD), 0);

    // An empty object, with neither status nor error, is enough to count as sent.
    backend.answer(TestBackend::RESET_PASSWORD, Json::object());
    backend.hold(TestBackend::RESET_PASSWORD);
    fill({"ada@example.com"});
    tap(BTN_GENERAL_OK_TXT);
    EXPECT_EQ(sent(TestBackend::RESET_PASSWORD, "email"), "ada@example.com");
    EXPECT_EQ(popupCount(), 0U);
    EXPECT_EQ(app.busyText(), "");

    // The login screen is left while the request is held, yet the report must still appear, unlike
    // the answer to a login.
    stage.pressBack();
    app.settle();
    backend.release(TestBackend::RESET_PASSWORD);
    dismiss("E-mail sent to ada@example.com");
}

TEST_F(AccountHelpTest, FailedResetIsNotReportedAsSent) {
    backend.disconnect(TestBackend::RESET_PASSWORD);
    tap(LBL_REGISTER_FORGOT_PASSOWRD_TXT);
    fill({"ada@example.com\n"});
    app.settle();
    dismiss(text(MSG_GENERAL_ERROR_TXT));
    // The general error was the one popup, with no report of a sent mail beneath it.
    EXPECT_EQ(popupCount(), 0U);
}

TEST_F(AccountHelpTest, SupportNeedsAnAddressAndAMessage) {
    tap(LBL_REGISTER_LOGIN_PROBLEM_TXT);
    fill({"ada@example.com", "Never mind"});
    // Cancelling drops what was typed: after reopening, sending at once is refused for want of an
    // address.
    tap(BTN_LOGIN_PROBLEM_CANCEL_TXT);

    tap(LBL_REGISTER_LOGIN_PROBLEM_TXT);
    tap(BTN_LOGIN_PROBLEM_POPUP_TXT);
    dismiss(text(LBL_INVALID_EMAIL_TXT));
    fill({"ada@example.com", ""});
    tap(BTN_LOGIN_PROBLEM_POPUP_TXT);
    dismiss(text(LBL_LOGIN_PROBLEM_INVALID_MSG_TXT));
    // Neither refused attempt reached the server.
    EXPECT_THAT(backend.paths(), Not(Contains(TestBackend::SUPPORT_MAIL)));

    fill({"Help\nme "});
    tap(BTN_LOGIN_PROBLEM_POPUP_TXT);
    EXPECT_EQ(sent(TestBackend::SUPPORT_MAIL, "email"), "ada@example.com");
    // The sender goes on a line of its own, followed by a blank line and the message, whose line
    // break and trailing space are kept.
    EXPECT_EQ(sent(TestBackend::SUPPORT_MAIL, "content"), "From:ada@example.com\n\nHelp\nme ");
    EXPECT_EQ(popupCount(), 0U);
}

TEST_F(AccountHelpTest, SupportFailureShowsTheServersOwnWords) {
    // The error outweighs the status: although the answer says success, it is treated as a
    // failure.
    backend.answer(TestBackend::SUPPORT_MAIL, {{"status", "success"}, {"error", "no_active_session"}});
    tap(LBL_REGISTER_LOGIN_PROBLEM_TXT);
    fill({"ada@example.com", " "});
    tap(BTN_LOGIN_PROBLEM_POPUP_TXT);
    // The code is expected as it came, where the login would show the text that belongs to it. The
    // single space was enough to pass as a message.
    dismiss("no_active_session");
}

} // namespace
} // namespace fretzel::test
