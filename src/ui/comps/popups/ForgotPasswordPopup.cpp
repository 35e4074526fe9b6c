#include "ui/comps/popups/ForgotPasswordPopup.h"

#include "context/AppContext.h"
#include "context/IPresenter.h"
#include "dictionary/Dictionary.h"
#include "http/HttpCaller.h"
#include "ui/comps/WatermarkInput.h"
#include "utils/ErrorUtils.h"

namespace fretzel {
namespace {

// Of the popup's inner size.
constexpr double FIELD_WIDTH = 0.7;
constexpr double FIELD_HEIGHT = 0.14;

void reportAnswer(const std::string& address, const nlohmann::json& answer) {
    if (ServerAnswer::isFailure(answer))
        ErrorUtils::handleServerError(answer);
    else
        AppContext::presenter().showMessagePopup(AppContext::getText(Dictionary::LBL_GENERAL_MAIL_SENT_TXT) +
                                                 address);
}

} // namespace

ForgotPasswordPopup::ForgotPasswordPopup()
    : _email(addEmailField(Dictionary::LBL_FORGOT_PASSWORD_POPUP_TXT, FIELD_WIDTH, FIELD_HEIGHT)) {}

void ForgotPasswordPopup::action() {
    const std::string address = _email.text();
    if (!checkAddress(address))
        return;
    AppContext::caller().doPost(AppContext::getServerName() + "/resetEmail", {{"email", address}},
                                OwnerRef::forever(), std::bind_front(reportAnswer, address));
    FZPopupManager::hide(*this);
}

} // namespace fretzel
