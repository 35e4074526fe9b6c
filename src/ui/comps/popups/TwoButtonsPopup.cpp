/*
 * Adds a left button to OneButtonPopup, which handles the other two ways out: the right button's
 * text and callback simply become that class's own button.
 */
#include "ui/comps/popups/TwoButtonsPopup.h"

#include "context/AppContext.h"
#include "dictionary/Dictionary.h"

namespace fretzel {

TwoButtonsPopup::TwoButtonsPopup(std::string msg, std::string leftButtonText, std::string rightButtonText,
                                 const OwnerRef& owner, Callback leftButtonCallback,
                                 Callback rightButtonCallback, Callback closeButtonCallback, double sizeFact,
                                 double widthHeightRatio)
    : OneButtonPopup(std::move(msg), std::move(rightButtonText), owner, std::move(rightButtonCallback),
                     std::move(closeButtonCallback), sizeFact, widthHeightRatio) {
    if (leftButtonText.empty())
        leftButtonText = AppContext::getText(Dictionary::BTN_GENERAL_CLOSE_TXT);
    // The guarded callback lives in the button's closure, not in a member, and follows the hide as
    // in OneButtonPopup::action.
    addButton(std::move(leftButtonText), [this, callback = owner.guard(std::move(leftButtonCallback))] {
        FZPopupManager::hide(*this);
        callback();
    });
}

} // namespace fretzel
