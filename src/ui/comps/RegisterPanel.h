#pragma once

#include "platform/display/Sprite.h"

#include <nlohmann/json_fwd.hpp>

namespace fretzel {

class LoginComp;
class WelcomeScreen;

/// The sign-up form, which lies over the welcome screen as its child. Leaving only hides it, so that what was
/// typed is still there on the way back.
class RegisterPanel : public Sprite {
public:
    RegisterPanel(WelcomeScreen& welcomeScreen, double width, double height);

private:
    void leave();
    void createAccount();
    void handleLoginAnswer(const nlohmann::json& answer);

    WelcomeScreen& _welcomeScreen;
    LoginComp& _form;
};

} // namespace fretzel
