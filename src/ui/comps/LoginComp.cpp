#include "ui/comps/LoginComp.h"

#include "context/AppContext.h"
#include "platform/display/Stage.h"
#include "ui/comps/EntryStyle.h"
#include "ui/comps/WatermarkInput.h"
#include "ui/comps/popups/ForgotPasswordPopup.h"
#include "ui/comps/popups/LoginProblemsPopup.h"
#include "ui/theme/FretzelButtonTheme.h"
#include "ui/theme/IAppAssets.h"

namespace fretzel {
namespace {

// Of the stage's width.
constexpr double COLUMN_WIDTH = 0.4;
constexpr double LINK_GAP = 0.015;
constexpr double MAX_LINK_WIDTH = 0.27;

// Of the stage's height.
constexpr double GUITAR_HEIGHT = 0.23;
constexpr double GUITAR_GAP = 0.035;
constexpr double FIELD_HEIGHT = 0.085;
constexpr double FIELD_GAP = 0.018;
constexpr double BUTTON_HEIGHT = 0.12;
constexpr double LINK_ROW_HEIGHT = 0.1;
constexpr double LINK_FONT = 0.035;

constexpr double LINK_ROW_ALPHA = 0.3;
constexpr char LINK_SEPARATOR[] = " | ";

} // namespace

LoginComp::LoginComp(Action backFunction, Action loginButtonHandler, bool isRegister)
    : _backFunction(std::move(backFunction)),
      _loginButtonHandler(std::move(loginButtonHandler)),
      _column(add<Container>(Layout::column(Align::Center, Align::Center, stageHeight() * GUITAR_GAP))),
      _centeralContainer(
          _column.add<Container>(Layout::column(Align::Center, Align::Start, stageHeight() * FIELD_GAP))),
      _username(addField(Dictionary::LBL_REGISTER_EMAIL_TXT)),
      _password(addField(Dictionary::LBL_REGISTER_PASSWORD_TXT)),
      _stageName(isRegister ? &addField(Dictionary::LBL_REGISTER_STAGENAME_TXT) : nullptr),
      _loginButton(_centeralContainer.add<Button>("", FretzelButtonTheme::BIG_LOGIN_BUTTON)) {
    _username.textInput().setKeyboard(TextInput::Keyboard::Email);
    _password.textInput().setMasked(true);
    _centeralContainer.setWidth(stageWidth() * COLUMN_WIDTH);
    _loginButton.setName("loginButton");
    _loginButton.setSize(_centeralContainer.width(), stageHeight() * BUTTON_HEIGHT);
    _loginButton.triggered.connect(this, [this] { submit(); });
}

void LoginComp::draw(double areaWidth, double areaHeight) {
    _column.setSize(areaWidth, areaHeight - stageHeight() * LINK_ROW_HEIGHT);
    _column.addChild(std::make_unique<Image>(AppContext::appAssets()->loginGuitar()), 0)
        .scaleToHeight(stageHeight() * GUITAR_HEIGHT);
    addLinkRow(areaWidth, areaHeight);
}

void LoginComp::setLoginButtonIcon(const TexturePtr& texture, Button::IconPosition position) {
    _loginButton.setIcon(EntryStyle::buttonIcon(texture, _loginButton.height()), position);
}

std::string LoginComp::username() const {
    return _username.text();
}

std::string LoginComp::password() const {
    return _password.text();
}

std::optional<std::string> LoginComp::stageName() const {
    if (!_stageName || _stageName->text() == AppContext::getText(Dictionary::LBL_REGISTER_STAGENAME_TXT))
        return std::nullopt;
    return _stageName->text();
}

WatermarkInput& LoginComp::addField(std::string_view hintKey) {
    auto& field = _centeralContainer.add<WatermarkInput>(AppContext::getText(hintKey));
    field.setSize(stageWidth() * COLUMN_WIDTH, stageHeight() * FIELD_HEIGHT);
    field.textInput().entered.connect(this, [this] { submit(); });
    return field;
}

void LoginComp::submit() {
    // The busy overlay stops touches but not keys: Enter behind it would send the form again.
    Stage::current().clearFocus();
    _loginButtonHandler();
}

void LoginComp::addLinkRow(double areaWidth, double areaHeight) {
    const double rowHeight = stageHeight() * LINK_ROW_HEIGHT;
    const double fontSize = stageHeight() * LINK_FONT;
    auto& row = add<Container>(Layout::row(Align::Center, Align::Center, stageWidth() * LINK_GAP));
    row.setBounds({0, areaHeight - rowHeight, areaWidth, rowHeight});
    row.setBackground(Skin::flat(0x000000, LINK_ROW_ALPHA));

    const std::pair<const char*, Action> links[] = {
        {Dictionary::LBL_REGISTER_BACK_TXT, _backFunction},
        {Dictionary::LBL_REGISTER_FORGOT_PASSOWRD_TXT,
         [this] { FZPopupManager::showWith<ForgotPasswordPopup>(*this); }},
        {Dictionary::LBL_REGISTER_LOGIN_PROBLEM_TXT,
         [this] { FZPopupManager::showWith<LoginProblemsPopup>(*this); }},
    };
    for (const auto& [textKey, action] : links) {
        if (row.numChildren() > 0)
            row.add<Label>(LINK_SEPARATOR, EntryStyle::textFormat(fontSize, EntryStyle::RULE_COLOR));
        auto& link = row.add<Label>(AppContext::getText(textKey), EntryStyle::textFormat(fontSize));
        link.setMaxWidth(stageWidth() * MAX_LINK_WIDTH);
        link.setHeight(rowHeight);
        link.onTap(this, action);
    }
}

} // namespace fretzel
