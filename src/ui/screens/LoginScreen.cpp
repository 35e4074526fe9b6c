/*
 * Sends what the form holds to LoginHelper and acts on the answer. An accepted login leads to the
 * market screen; any other answer goes to showFailure(), which offers two ways to get help when
 * the e-mail address was not valid, and otherwise just shows the message. Both kinds of popup are
 * kept in `_failurePopup`, which is checked before another is opened.
 */
#include "ui/screens/LoginScreen.h"

#include "context/AppContext.h"
#include "dictionary/Dictionary.h"
#include "ui/comps/LoginComp.h"
#include "ui/comps/popups/ErrorPopup.h"
#include "ui/comps/popups/ForgotPasswordPopup.h"
#include "ui/comps/popups/LoginProblemsPopup.h"
#include "ui/comps/popups/TwoButtonsPopup.h"
#include "utils/ErrorUtils.h"
#include "utils/LoginHelper.h"

namespace fretzel {
namespace {
constexpr double HELP_POPUP_SIZE_FACT = 0.8;
constexpr double HELP_POPUP_WIDTH_HEIGHT_RATIO = 0.4;
} // namespace

LoginScreen::LoginScreen()
    : _form(add<LoginComp>([this] { goBack(); }, [this] { logIn(); }, /*isRegister=*/false)) {
    _form.setLoginButtonText(AppContext::getText(Dictionary::BTN_LOGIN_LOGIN_TXT));
    setBackButtonHandler([this] { goBack(); });
}

void LoginScreen::draw() {
    _form.draw(width(), height());
}

void LoginScreen::logIn() {
    LoginHelper::login(_form.username(), _form.password(), this, [this](const nlohmann::json& answer) {
        // The market screen is told that the user comes from a login, unlike on other ways there.
        if (LoginHelper::isAccepted(answer))
            navigate(NAV_MARKET_SCREEN, {.isLogin = true});
        else
            showFailure(answer);
    });
}

void LoginScreen::showFailure(const nlohmann::json& answer) {
    if (_failurePopup)
        return;
    if (ServerAnswer::errorCode(answer) == Constants::INVALID_EMAIL_ADDRESS)
        offerHelp(ErrorUtils::messageOf(answer));
    else
        _failurePopup = showPopup<ErrorPopup>(ErrorUtils::messageOf(answer));
}

void LoginScreen::offerHelp(std::string message) {
    _failurePopup = showPopup<TwoButtonsPopup>(
        std::move(message), AppContext::getText(Dictionary::BTN_POPUP_FORGOT_PASSWORD_TXT),
        AppContext::getText(Dictionary::BTN_POPUP_CCONTACT_SUPPORT_TXT), this,
        [this] { showPopup<ForgotPasswordPopup>(); }, [this] { showPopup<LoginProblemsPopup>(); },
        /*closeButtonCallback=*/nullptr, HELP_POPUP_SIZE_FACT, HELP_POPUP_WIDTH_HEIGHT_RATIO);
}

} // namespace fretzel
