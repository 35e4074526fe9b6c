/*
 * Takes a new user from the sign-up form to the market. The form's two callbacks lead either back
 * to the welcome screen or into `createAccount`, which checks the address and asks the server. The
 * answer then reaches `handleLoginAnswer`, which opens the market or reports the error. Analytics
 * records the start and either outcome.
 */
#include "ui/comps/RegisterPanel.h"

#include "context/AppContext.h"
#include "platform/display/Stage.h"
#include "ui/comps/EmailRules.h"
#include "ui/comps/EntryStyle.h"
#include "ui/comps/LoginComp.h"
#include "ui/comps/popups/ErrorPopup.h"
#include "ui/screens/WelcomeScreen.h"
#include "ui/theme/IAppAssets.h"
#include "utils/ErrorUtils.h"
#include "utils/FZAnalytics.h"
#include "utils/LoginHelper.h"

namespace fretzel {
namespace {
/// Of the stage's width.
constexpr double AGREEMENT_FONT = 0.014;
} // namespace

RegisterPanel::RegisterPanel(WelcomeScreen& welcomeScreen, double width, double height)
    : _welcomeScreen(welcomeScreen), _form(add<LoginComp>([this] { leave(); }, [this] { createAccount(); })) {
    _form.setLoginButtonText(AppContext::getText(Dictionary::BTN_REGISTER_CREATE_ACCOUNT_TXT));
    _form.setLoginButtonIcon(AppContext::appAssets()->rightArrow(), Button::IconPosition::Right);
    _form.draw(width, height);

    Container& fields = _form.centeralContainer();
    // The label wraps at the width of the form's own container, so it is added after `draw` has
    // received the panel's size.
    auto& agreement = fields.add<Label>(AppContext::getText(Dictionary::LBL_REGISTER_AGREEMENT_STATEMENT_TXT),
                                        EntryStyle::textFormat(stageWidth() * AGREEMENT_FONT));
    agreement.setWordWrap(true);
    agreement.setWidth(fields.width());

    // Sent when the panel is built; showing it again after `leave` sends nothing here.
    AppContext::analytics().track("Register start", {{"platform", AppContext::platform()}});
}

void RegisterPanel::leave() {
    // A hidden field would keep the keyboard, and Enter would send the unseen form.
    Stage::current().clearFocus();
    setVisible(false);
    _welcomeScreen.showScreen(true);
}

// A refused address shows a popup and ends here, with nothing sent and the typed values left in
// the form.
void RegisterPanel::createAccount() {
    if (!EmailRules::passesSignUp(_form.username())) {
        _welcomeScreen.showPopup<ErrorPopup>(AppContext::getText(Dictionary::MSG_REGISTER_EMAIL_ERROR));
        return;
    }
    LoginHelper::createUser(_form.username(), _form.password(), _form.stageName(), this,
                            [this](const nlohmann::json& answer) { handleLoginAnswer(answer); });
}

void RegisterPanel::handleLoginAnswer(const nlohmann::json& answer) {
    FZAnalytics& analytics = AppContext::analytics();
    if (LoginHelper::isAccepted(answer)) {
        // What follows the navigation uses only the local reference and static calls, so it does
        // not depend on this panel still being there.
        _welcomeScreen.navigateToMarketScreen();
        analytics.track("Register success", {{"platform", AppContext::platform()}});
    } else {
        // The server's error code is recorded before the error is handled.
        analytics.track("Register failure",
                        {{"platform", AppContext::platform()}, {"reason", ServerAnswer::errorCode(answer)}});
        ErrorUtils::handleServerError(answer);
    }
}

} // namespace fretzel
