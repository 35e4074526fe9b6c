#pragma once

#include "ui/screens/AppScreen.h"

#include <nlohmann/json_fwd.hpp>

namespace fretzel {

class AbstractGeneralPopup;
class LoginComp;

/// The e-mail login. It checks neither field: the server's answer decides.
class LoginScreen : public AppScreen {
public:
    LoginScreen();

protected:
    void draw() override;

private:
    void goBack() { navigate(NAV_WELCOME_SCREEN); }
    void logIn();
    void showFailure(const nlohmann::json& answer);
    void offerHelp(std::string message);

    LoginComp& _form;
    /// The popup that tells of a failure: one at a time, however many answers come in while it is up.
    Weak<AbstractGeneralPopup> _failurePopup;
};

} // namespace fretzel
