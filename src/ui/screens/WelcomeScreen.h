#pragma once

#include "ui/screens/AppScreen.h"
#include "ui/screens/ExitConfirmation.h"

namespace fretzel {

class RegisterPanel;

/// The three ways in: the social network, the e-mail login and the sign-up.
class WelcomeScreen : public AppScreen {
public:
    static constexpr const char* ID = ScreenId::WELCOME_SCREEN;

    WelcomeScreen();

    /// After a login.
    void navigateToMarketScreen() { navigate(NAV_MARKET_SCREEN, {.isLogin = true}); }
    /// Shows or hides the main panel, which makes way for the sign-up panel.
    void showScreen(bool value) { _mainPanel.setVisible(value); }

protected:
    void draw() override;

private:
    void addSocialButton();
    void addSeparatorRow();
    void addButtonRow();

    void connectSocially();
    void offerEmailLogin();
    void showRegisterPanel();

    Container& _mainPanel;
    /// Null until the first Sign Up.
    RegisterPanel* _registerPanel = nullptr;
    ExitConfirmation _exit{*this, ID};
};

} // namespace fretzel
