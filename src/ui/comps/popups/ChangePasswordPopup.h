#pragma once

#include "ui/comps/popups/AccountFormPopup.h"

namespace fretzel {

/// Changes the account's password, and then the stored login with it.
class ChangePasswordPopup : public AccountFormPopup {
public:
    ChangePasswordPopup();

protected:
    void action() override;

private:
    WatermarkInput& addPasswordField(std::string_view hintKey);

    WatermarkInput& _oldPassword;
    WatermarkInput& _newPassword;
    WatermarkInput& _retypedPassword;
};

} // namespace fretzel
