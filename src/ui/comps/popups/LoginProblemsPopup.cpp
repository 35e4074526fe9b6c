#include "ui/comps/popups/LoginProblemsPopup.h"

#include "context/AppContext.h"
#include "context/IPresenter.h"
#include "dictionary/Dictionary.h"
#include "http/HttpCaller.h"
#include "platform/display/Stage.h"
#include "ui/comps/WatermarkInput.h"
#include "ui/theme/FontFamily.h"
#include "utils/JsonUtil.h"

namespace fretzel {
namespace {

// Of the popup's inner size.
constexpr double FIELD_WIDTH = 0.8;
constexpr double EMAIL_HEIGHT = 0.1;
constexpr double MESSAGE_HEIGHT = 0.5;

/// Of the stage's width.
constexpr double MESSAGE_FONT = 0.0175;

/// The error is shown as the server words it.
void reportAnswer(const Json& answer) {
    if (JsonUtil::text(answer, Constants::STATUS) != "OK")
        AppContext::presenter().showErrorPopup(ServerAnswer::errorCode(answer));
}

} // namespace

LoginProblemsPopup::LoginProblemsPopup()
    : _email(addEmailField(Dictionary::LBL_LOGIN_PROBLEM_ENTER_EMAIL_TXT, FIELD_WIDTH, EMAIL_HEIGHT)),
      _message(add<TextInput>(TextInput::Lines::Multiple)) {
    const std::string title = AppContext::getText(Dictionary::LBL_LOGIN_PROBLEM_POPUP_TXT);
    addChild(std::make_unique<Label>(title, blackFont()), 0).setWidth(width() * FIELD_WIDTH);

    _message.setTextFormat({FontFamily::ANTON, stageWidth() * MESSAGE_FONT});
    _message.setSize(width() * FIELD_WIDTH, height() * MESSAGE_HEIGHT);

    setButtonText(AppContext::getText(Dictionary::BTN_LOGIN_PROBLEM_POPUP_TXT));
    addButton(AppContext::getText(Dictionary::BTN_LOGIN_PROBLEM_CANCEL_TXT),
              [this] { FZPopupManager::hide(*this); });
}

void LoginProblemsPopup::action() {
    const std::string address = _email.text();
    const std::string message = _message.text();
    if (!checkAddress(address))
        return;
    if (message.empty()) {
        refuse(Dictionary::LBL_LOGIN_PROBLEM_INVALID_MSG_TXT);
        return;
    }
    AppContext::caller().doPost(AppContext::getServerName() + "/API/sendMail",
                                {{"email", address}, {"content", "From:" + address + "\n\n" + message}},
                                OwnerRef::forever(), reportAnswer);
    FZPopupManager::hide(*this);
}

} // namespace fretzel
