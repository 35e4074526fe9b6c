#include "ui/comps/popups/ChangePasswordPopup.h"

#include "context/AppContext.h"
#include "context/IPresenter.h"
#include "dictionary/Dictionary.h"
#include "platform/display/Stage.h"
#include "ui/comps/WatermarkInput.h"
#include "utils/ApiHelper.h"
#include "utils/JsonUtil.h"
#include "utils/LocalStorage.h"

namespace fretzel {
namespace {

// Of the popup's inner size.
constexpr double FIELD_WIDTH = 0.7;
constexpr double FIELD_HEIGHT = 0.14;

/// Of the stage's height.
constexpr double FIELD_GAP = 0.025;

constexpr char WRONG_PASSWORD[] = "Wrong password";

void handleAnswer(const RegularLogin& newLogin, const Json& answer) {
    IPresenter& presenter = AppContext::presenter();
    if (ServerAnswer::isFailure(answer)) {
        presenter.showErrorPopup(ServerAnswer::isTransportFailure(answer)
                                     ? AppContext::getText(Dictionary::MSG_GENERAL_ERROR_TXT)
                                     : WRONG_PASSWORD);
        return;
    }
    // A user who has logged out meanwhile must not be logged in again at the next start.
    if (AppContext::isSessionOf(newLogin.user))
        LocalStorage::setLoginRegular(newLogin);
    presenter.showMessagePopup(
        AppContext::getText(Dictionary::LBL_CHANGE_PASSWORD_POPUP_PASSWORD_CHANGED_SUCCESSFULLY));
}

} // namespace

ChangePasswordPopup::ChangePasswordPopup()
    : AccountFormPopup(stageHeight() * FIELD_GAP),
      _oldPassword(addPasswordField(Dictionary::LBL_CHANGE_PASSWORD_POPUP_OLD_PASSWORD_TXT)),
      _newPassword(addPasswordField(Dictionary::LBL_CHANGE_PASSWORD_POPUP_NEW_PASSWORD_TXT)),
      _retypedPassword(addPasswordField(Dictionary::LBL_CHANGE_PASSWORD_POPUP_RETYPE_NEW_PASSWORD_TXT)) {}

WatermarkInput& ChangePasswordPopup::addPasswordField(std::string_view hintKey) {
    WatermarkInput& field = addField(hintKey, FIELD_WIDTH, FIELD_HEIGHT);
    field.textInput().setMasked(true);
    return field;
}

void ChangePasswordPopup::action() {
    const std::string password = _newPassword.text();
    if (password.empty()) {
        refuse(Dictionary::LBL_CHANGE_PASSWORD_POPUP_PASSWORD_EMTPY);
        return;
    }
    if (password != _retypedPassword.text()) {
        refuse(Dictionary::LBL_CHANGE_PASSWORD_POPUP_PASSWORD_DONT_MATCH);
        return;
    }
    ApiHelper::updateUserProfile(
        {{"change_password", {{"old", _oldPassword.text()}, {"new", password}}}}, OwnerRef::forever(),
        std::bind_front(handleAnswer, RegularLogin{AppContext::userEmail(), password}));
    FZPopupManager::hide(*this);
}

} // namespace fretzel
