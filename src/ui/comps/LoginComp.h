#pragma once

#include "platform/controls/Button.h"
#include "platform/controls/Container.h"

namespace fretzel {

class WatermarkInput;

/// The form of the login screen and of the sign-up panel: the fields, one main button, and a row of links
/// that lead back and to the account help. The form must not outlive what its two actions refer to.
class LoginComp : public Sprite {
public:
    using Action = std::function<void()>;

    /// `loginButtonHandler` also hears Enter in any field. Only a sign-up form asks for a stage name.
    LoginComp(Action backFunction, Action loginButtonHandler, bool isRegister = true);

    /// Lays the form out over an area of that size. To be called once.
    void draw(double areaWidth, double areaHeight);

    void setLoginButtonText(std::string value) { _loginButton.setLabel(std::move(value)); }
    void setLoginButtonIcon(const TexturePtr& texture,
                            Button::IconPosition position = Button::IconPosition::Left);

    // As typed.
    [[nodiscard]] std::string username() const;
    [[nodiscard]] std::string password() const;
    /// None in a login form, and when the user has typed the field's own hint.
    [[nodiscard]] std::optional<std::string> stageName() const;

    /// The column of the fields and the main button, to which the owner may append.
    [[nodiscard]] Container& centeralContainer() const { return _centeralContainer; }

private:
    WatermarkInput& addField(std::string_view hintKey);
    void submit();
    void addLinkRow(double areaWidth, double areaHeight);

    Action _backFunction;
    Action _loginButtonHandler;
    Container& _column;
    Container& _centeralContainer;
    WatermarkInput& _username;
    WatermarkInput& _password;
    /// Null in a login form.
    WatermarkInput* _stageName;
    Button& _loginButton;
};

} // namespace fretzel
