/*
 * Gives account forms their hinted input fields and a shared way to turn down what was typed.
 * Enter in such a field runs the same `action` as the form's own code.
 */
#include "ui/comps/popups/AccountFormPopup.h"

#include "context/AppContext.h"
#include "dictionary/Dictionary.h"
#include "ui/comps/EmailRules.h"
#include "ui/comps/WatermarkInput.h"
#include "ui/comps/popups/ErrorPopup.h"

namespace fretzel {

WatermarkInput& AccountFormPopup::addField(std::string_view hintKey, double widthRatio, double heightRatio) {
    auto& field = add<WatermarkInput>(AppContext::getText(hintKey));
    // Both ratios are of the popup's inner size, so 0.5 of a width of 600 gives a field 300 wide.
    field.setSize(width() * widthRatio, height() * heightRatio);
    field.textInput().entered.connect(this, [this] { action(); });
    return field;
}

WatermarkInput& AccountFormPopup::addEmailField(std::string_view hintKey, double widthRatio,
                                                double heightRatio) {
    WatermarkInput& field = addField(hintKey, widthRatio, heightRatio);
    field.textInput().setKeyboard(TextInput::Keyboard::Email);
    return field;
}

void AccountFormPopup::refuse(std::string_view messageKey) {
    FZPopupManager::showWith<ErrorPopup>(*this, AppContext::getText(messageKey));
}

// On false the user has already been told, so the caller only has to stop.
bool AccountFormPopup::checkAddress(std::string_view address) {
    const bool passes = EmailRules::passesHelpRequest(address);
    if (!passes)
        refuse(Dictionary::LBL_INVALID_EMAIL_TXT);
    return passes;
}

} // namespace fretzel
