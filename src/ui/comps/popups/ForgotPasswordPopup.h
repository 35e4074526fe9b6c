#pragma once

#include "ui/comps/popups/AccountFormPopup.h"

namespace fretzel {

/// Asks the server to mail a new password.
class ForgotPasswordPopup : public AccountFormPopup {
public:
    ForgotPasswordPopup();

protected:
    void action() override;

private:
    WatermarkInput& _email;
};

} // namespace fretzel
