#pragma once

#include "ui/comps/popups/AccountFormPopup.h"

namespace fretzel {

class TextInput;

/// Sends a message, with an address for the reply, to the application's support.
class LoginProblemsPopup : public AccountFormPopup {
public:
    LoginProblemsPopup();

protected:
    void action() override;

private:
    WatermarkInput& _email;
    TextInput& _message;
};

} // namespace fretzel
