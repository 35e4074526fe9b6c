/*
 * Offers the ways into the application in one centred column and sends the user on from there. The
 * constructor creates the empty column and `draw` fills and centres it. The social button leads to
 * the market screen or, on failure, to a popup that offers the e-mail login. Sign Up hides the
 * column and shows a panel that receives this screen by reference.
 */
#include "ui/screens/WelcomeScreen.h"

#include "authenticate/IAuthenticateService.h"
#include "context/AppContext.h"
#include "context/IPresenter.h"
#include "platform/display/Quad.h"
#include "ui/comps/EntryStyle.h"
#include "ui/comps/RegisterPanel.h"
#include "ui/comps/popups/OneButtonPopup.h"
#include "ui/theme/FretzelButtonTheme.h"
#include "ui/theme/IAppAssets.h"

namespace fretzel {
namespace {

// Of the stage's width.
constexpr double PANEL_WIDTH = 0.5;
constexpr double COLUMN_GAP = 0.016;
constexpr double SOCIAL_ICON_MARGIN = 0.016;

// Of the stage's height.
constexpr double ROW_GAP = 0.025;
constexpr double LOGO_GAP = 0.05;
constexpr double BUTTON_HEIGHT = 0.11;
constexpr double SEPARATOR_FONT = 0.04;

// Of the panel's width.
constexpr double LOGO_WIDTH = 0.85;
constexpr double SMALL_DEVICE_LOGO_WIDTH = 0.65;

constexpr double LINE_THICKNESS = 2;
constexpr double LINE_ALPHA = 0.6;

} // namespace

// The panel is a reference member, so it has to be created here, before `draw` gives it a layout
// and content.
WelcomeScreen::WelcomeScreen() : _mainPanel(add<Container>()) {
    setBackButtonHandler([this] { _exit.toggle(); });
    // A logout, or a session that could not be renewed, leaves the overlay up for this screen to remove.
    transitionComplete.connect(this, [] { AppContext::presenter().postLoad(); });
}

void WelcomeScreen::draw() {
    const bool isSmall = AppContext::deviceGroup() == Constants::DEVICE_GROUP_SMALL;
    _mainPanel.setLayout(Layout::column(Align::Center, Align::Start, height() * ROW_GAP));
    _mainPanel.setWidth(width() * PANEL_WIDTH);

    auto& logoRow = _mainPanel.add<Container>(Layout::row());
    logoRow.setPadding({.bottom = height() * LOGO_GAP});
    logoRow.add<Image>(AppContext::appAssets()->loginLogo())
        .scaleToWidth(_mainPanel.width() * (isSmall ? SMALL_DEVICE_LOGO_WIDTH : LOGO_WIDTH));
    addSocialButton();
    addSeparatorRow();
    addButtonRow();

    // Comes last, once the rows have given the panel its height.
    _mainPanel.centerOn({width() / 2, height() / 2});
}

void WelcomeScreen::addSocialButton() {
    auto& button = _mainPanel.add<Button>(AppContext::getText(Dictionary::BTN_LOGIN_FB_TXT),
                                          FretzelButtonTheme::FB_BUTTON);
    button.setSize(_mainPanel.width(), height() * BUTTON_HEIGHT);
    const double iconHeight = button.icon(Button::State::Up).naturalSize.height;
    // The look of `FB_BUTTON` leaves the icon's place to this offset: a fixed margin from the
    // left, and centred in height. With a button 84 high and an icon 60 high, the top is at 12.
    button.setIconOffset({width() * SOCIAL_ICON_MARGIN, (button.height() - iconHeight) / 2});
    button.triggered.connect(this, [this] { connectSocially(); });
}

void WelcomeScreen::addSeparatorRow() {
    const double gap = width() * COLUMN_GAP;
    auto& row = _mainPanel.add<Container>(Layout::row(Align::Center, Align::Center, gap));
    const auto& label = row.add<Label>(AppContext::getText(Dictionary::LBL_LOGIN_SEPARATOR_TXT),
                                       EntryStyle::textFormat(height() * SEPARATOR_FONT));
    // Each line takes half of what the label leaves, less one gap. At a stage width of 1024 with a
    // label 40 wide: (512 - 40) / 2 - 16.384 = 219.616, so lines, gaps and label add up to 512.
    const double length = (_mainPanel.width() - label.width()) / 2 - gap;
    // The label is already in the row. Inserting at 0 moves it to 1, and then 2 is the place right
    // after it.
    for (const std::size_t index : {0, 2})
        row.addChild(std::make_unique<Quad>(length, LINE_THICKNESS, EntryStyle::RULE_COLOR, LINE_ALPHA),
                     index);
}

void WelcomeScreen::addButtonRow() {
    const double gap = width() * COLUMN_GAP;
    auto& row = _mainPanel.add<Container>(Layout::row(Align::Center, Align::Center, gap));
    const auto addButton = [&](std::string_view textKey, std::function<void()> action) {
        auto& button =
            row.add<Button>(AppContext::getText(textKey), FretzelButtonTheme::MEDIUM_WHITE_FONT_BUTTON);
        // Two buttons and the gap between them fill the panel exactly.
        button.setSize((_mainPanel.width() - gap) / 2, height() * BUTTON_HEIGHT);
        button.triggered.connect(this, std::move(action));
    };
    addButton(Dictionary::BTN_LOGIN_LOGIN_TXT, [this] { navigate(NAV_LOGIN_SCREEN); });
    addButton(Dictionary::BTN_LOGIN_SIGNUP_TXT, [this] { showRegisterPanel(); });
}

void WelcomeScreen::connectSocially() {
    const auto service = AppContext::authenticateService();
    // With a session already there, no new login is asked for.
    if (service->isAuthenticated()) {
        navigateToMarketScreen();
        return;
    }
    service->authenticateFbUser(this, [this](bool isAuthenticated) {
        isAuthenticated ? navigateToMarketScreen() : offerEmailLogin();
    });
}

void WelcomeScreen::offerEmailLogin() {
    // A failed login stays on this screen, so no transition follows to remove the overlay; it has
    // to go before the popup shows.
    AppContext::presenter().postLoad();
    showPopup<OneButtonPopup>(AppContext::getText(Dictionary::LBL_FB_LOGIN_ERROR_TXT),
                              AppContext::getText(Dictionary::BTN_CONNECT_VIA_EMAIL_TXT), this,
                              [this] { navigate(NAV_LOGIN_SCREEN); });
}

void WelcomeScreen::showRegisterPanel() {
    // Made at the first Sign Up and used again afterwards, so it is made visible each time.
    if (!_registerPanel)
        _registerPanel = &add<RegisterPanel>(*this, width(), height());
    _registerPanel->setVisible(true);
    showScreen(false);
}

} // namespace fretzel
