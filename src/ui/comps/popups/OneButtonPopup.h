/*
 * Adds callbacks to the plain message popup: the constructor wraps both with the owner's guard and
 * keeps them as members, and each button later runs its own.
 */
#pragma once

#include "ui/comps/popups/SimpleMessagePopup.h"

namespace fretzel {

/// A message whose button and close button each hide it and then call back. Callbacks may be empty.
class OneButtonPopup : public SimpleMessagePopup {
public:
    using Callback = std::function<void()>;

    explicit OneButtonPopup(std::string msg, std::string buttonText = {},
                            const OwnerRef& owner = OwnerRef::forever(), Callback buttonCallback = {},
                            Callback closeButtonCallback = {}, double sizeFact = DEFAULT_SIZE_FACT,
                            double widthHeightRatio = 1, bool addCloseButton = true)
        : SimpleMessagePopup(std::move(msg), std::move(buttonText), sizeFact, widthHeightRatio,
                             addCloseButton),
          _buttonCallback(owner.guard(std::move(buttonCallback))),
          _closeButtonCallback(owner.guard(std::move(closeButtonCallback))) {}

protected:
    // Hides first, so that whatever the callback shows comes after this popup has been told to go.
    // The callback is a member, so the object must outlive the hide call.
    void action() override {
        FZPopupManager::hide(*this);
        _buttonCallback();
    }
    void closeButtonAction() override { _closeButtonCallback(); }

private:
    Callback _buttonCallback;
    Callback _closeButtonCallback;
};

} // namespace fretzel
