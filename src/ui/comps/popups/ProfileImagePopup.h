#pragma once

#include "ui/comps/popups/AbstractOkPopup.h"

namespace fretzel {

/// Shows the user's round avatar, with a button to change the picture.
class ProfileImagePopup final : public AbstractOkPopup {
public:
    /// `callback`, which may be empty, hears that the user has closed the popup, changed picture or not.
    ProfileImagePopup(const OwnerRef& owner, std::function<void()> callback, double sizeFact = 0.4,
                      double widthHeightRatio = 0.7);

private:
    void action() override;
    void closeButtonAction() override { _callback(); }
    void sizeButtons() override;

    void refreshAvatar();
    void selectImage();

    Weak<Button> _avatarBtn;
    std::function<void()> _callback;
};

} // namespace fretzel
