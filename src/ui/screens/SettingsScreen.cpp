/*
 * Lays out a header with a back button and, below it, a scrolling card of rows that change
 * preferences or act on the account. `initialize` builds the header. `draw` builds the scroller
 * and the card, keeps the card in `_rows`, and then calls the row methods, which all end in
 * `createItem` and so need `_rows` to be set. The language, hand and theme controls write straight
 * to `Dictionary` or `AppContext`. The stage name goes to the server, and its answer is handled by
 * a free function that does not touch the screen object.
 */
#include "ui/screens/SettingsScreen.h"

#include "context/AppContext.h"
#include "context/IPresenter.h"
#include "dictionary/Dictionary.h"
#include "model/User.h"
#include "platform/controls/Header.h"
#include "platform/controls/PickerList.h"
#include "platform/controls/TextInput.h"
#include "platform/controls/ToggleSwitch.h"
#include "ui/comps/MultiColorLabel.h"
#include "ui/comps/popups/AboutPopup.h"
#include "ui/comps/popups/ChangePasswordPopup.h"
#include "ui/theme/FretzelButtonTheme.h"
#include "utils/ApiHelper.h"
#include "utils/ErrorUtils.h"
#include "utils/LocalStorage.h"

namespace fretzel {
namespace {

// Of the stage's width.
constexpr double ROW_WIDTH = 0.7;
// The gap between the back button and the title.
constexpr double TITLE_GAP = 0.015;

// Of the stage's height.
constexpr double ROW_HEIGHT = SettingsScreen::STAGE_CONTAINER_RATIO;
// Serves as the gap between rows, as the card's padding, and as the gap between the stage name's
// input and its button.
constexpr double ROW_GAP = 0.012;
// Used three times across a row: at its left, at its right, and between label and control.
constexpr double ROW_PADDING = 0.03;
constexpr double ROW_FONT = 0.037;
// A width taken from the stage's height, so that controls keep their proportions on every aspect
// ratio.
constexpr double CONTROL_WIDTH = 0.4;
// 0.105 × 0.65 = 0.06825 of the stage's height.
constexpr double CONTROL_HEIGHT = ROW_HEIGHT * SettingsScreen::BUTTON_CONTAINER_RATIO;
constexpr double SET_BUTTON_WIDTH = 0.2;
constexpr double SWITCH_WIDTH = 0.25;
constexpr double SWITCH_THUMB_HEIGHT = ROW_HEIGHT * 0.68;

/// Of the header's height.
constexpr double TITLE_FONT = 0.5;

/// Under the half-transparent rows, whose black labels would be lost on the dark wood.
constexpr Color CARD_COLOR = 0xEBD7B5;
// White at one half over the card colour gives about 0xF5EBDA.
constexpr double ROW_ALPHA = 0.5;

// Each of the 13 characters, blank included, has its entry in the colour list below, so text and
// list must change together. The sixth string colour falls on the P, and the A starts again with
// the first.
constexpr char THEME_NAME[] = "KX HUE-SPARKS";
/// Black up to the blank, and then the six string colours in turn.
constexpr Color THEME_NAME_COLORS[] = {0x000000, 0x000000, 0x000000, 0xFC074F, 0xFFED38, 0x00AACC, 0xFF9338,
                                       0x60DD49, 0xD6009E, 0xFC074F, 0xFFED38, 0x00AACC, 0xFF9338};
// In plain stage units: unlike the letters, the offset does not grow with the stage.
constexpr Point THEME_NAME_SHADOW{1, 1.25};

// The header, its button, its title and the top of the scroller all take their size from here,
// which keeps them in step.
double headerHeight() {
    return stageHeight() * FretzelMobileTheme::HEADER_STAGE_HEIGHT_RATIO;
}

std::unique_ptr<Label> rowLabel(std::string_view textKey) {
    return std::make_unique<Label>(
        AppContext::getText(textKey),
        TextFormat{.font = FontFamily::HELVETICA_NEUE_LT, .size = stageHeight() * ROW_FONT, .bold = true});
}

/// A black copy lies just under the letters, so that the pale ones stand out from the row.
std::unique_ptr<Sprite> themeLabel() {
    auto label = std::make_unique<Sprite>();
    const auto addLetters = [&](std::span<const Color> colors) -> DisplayObject& {
        return label->add<MultiColorLabel>(THEME_NAME, colors, FontFamily::HELVETICA_NEUE_LT,
                                           stageHeight() * ROW_FONT, /*bold=*/true);
    };
    // Empty braces fill the array with zeros, and zero is black.
    constexpr Color BLACK[std::size(THEME_NAME_COLORS)] = {};
    // The black copy goes in first because later children are drawn over earlier ones.
    addLetters(BLACK).setPosition(THEME_NAME_SHADOW.x, THEME_NAME_SHADOW.y);
    addLetters(THEME_NAME_COLORS);
    return label;
}

/// A control of the rows' common size.
template <typename T, typename... Arguments>
std::unique_ptr<T> rowControl(Arguments&&... arguments) {
    // Arguments go on to the constructor of `T`. A caller that needs another width sets it
    // afterwards, as the switches and the Set button do.
    auto control = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    control->setSize(stageHeight() * CONTROL_WIDTH, stageHeight() * CONTROL_HEIGHT);
    return control;
}

std::unique_ptr<ToggleSwitch> rowSwitch(std::string onText, std::string offText, bool on) {
    auto toggle = rowControl<ToggleSwitch>(std::move(onText), std::move(offText), on);
    // The width must be final before the thumb is sized, since the thumb takes half of it. On a
    // stage 750 high, 187.5 is floored to 187 and the thumb is 93.5 wide.
    toggle->setWidth(std::floor(stageHeight() * SWITCH_WIDTH));
    toggle->setThumbSize({toggle->width() / 2, stageHeight() * SWITCH_THUMB_HEIGHT});
    return toggle;
}

/// The answer counts even when the screen has gone, but not once its user has logged out.
void handleStageNameAnswer(const std::string& email, const Weak<Container>& row, const Json& answer) {
    // The address was stored when the request went out. This test comes before the error handling,
    // so a late failure is not reported to another user either.
    if (!AppContext::isSessionOf(email))
        return;
    const Json& record = JsonUtil::object(answer, "user");
    // A success whose record has no stage name counts as a failure, so such a record does not
    // replace the user.
    if (!ServerAnswer::isSuccess(answer) || JsonUtil::text(record, "stage_name").empty()) {
        ErrorUtils::handleServerError(answer);
        return;
    }
    AppContext::setUser(std::make_shared<User>(record));
    // `draw` adds this row only for a user without a stage name, so it has served its purpose. The
    // reference is weak because the row may have gone with its screen.
    row.dispose();
    // Shown through the presenter and not through a screen, as the settings screen may be gone by
    // now.
    AppContext::presenter().showMessagePopup(
        AppContext::getText(Dictionary::MSG_SETTING_SCREEN_STAGE_NAME_CREAT_SUCCESS));
}

} // namespace

void SettingsScreen::initialize() {
    // Shared by the back button handler and the arrow in the header, so both lead to the market
    // screen.
    const auto goBack = [this] { navigate(NAV_MARKET_SCREEN); };
    setBackButtonHandler(goBack);

    auto& header = add<Header>();
    header.setSize(width(), headerHeight());
    Container& items = header.leftItems();
    items.layout().gap = width() * TITLE_GAP;

    const double buttonHeight = headerHeight() * FretzelMobileTheme::BUTTON_HEADER_HEIGHT_RATIO;
    auto& back = items.add<Button>("", FretzelButtonTheme::SETTINGS_BACK_BUTTON);
    back.setSize(buttonHeight * FretzelMobileTheme::BUTTON_WIDTH_HEIGHT_RATIO, buttonHeight);
    back.triggered.connect(this, goBack);

    items.add<Label>(
        AppContext::getText(Dictionary::LBL_SETTING_SCREEN_TITLE_TXT),
        Dictionary::withEmbedFonts({FontFamily::ROPA_SANS, headerHeight() * TITLE_FONT, 0xFFFFFF}));
}

void SettingsScreen::draw() {
    auto& scroller = add<ScrollContainer>(Layout::column(Align::Center, Align::Center));
    // Starts right under the header and takes the height that is left.
    scroller.setBounds({0, headerHeight(), width(), height() - headerHeight()});
    // Set before any row is added, because `createItem` appends to it. The scroller owns the card;
    // `_rows` only points at it.
    _rows = &scroller.add<Container>(Layout::column(Align::Center, Align::Start, height() * ROW_GAP));
    _rows->setPadding(Padding::all(height() * ROW_GAP));
    _rows->setBackground(Skin::flat(CARD_COLOR));

    // A stage name that is absent counts as empty. Without a user the row is left out.
    if (const auto user = AppContext::user(); user && user->stageName().value_or("").empty())
        addStageNameRow();
    addLanguageRow();
    addHandRow();
    addThemeRow();
    addButtonRow(Dictionary::BTN_SETTING_SCREEN_CHANGE_PASSWORD_TXT,
                 FretzelButtonTheme::SMALL_WHITE_FONT_BUTTON, [this] { showPopup<ChangePasswordPopup>(); });
    addButtonRow(Dictionary::BTN_SETTING_SCREEN_ABOUT_TXT,
                 FretzelButtonTheme::SETTING_SCREEN_WHITE_FONT_BUTTON, [this] { showPopup<AboutPopup>(); });
    addButtonRow(Dictionary::BTN_SETTING_SCREEN_LOGOUT_TXT,
                 FretzelButtonTheme::SETTING_SCREEN_WHITE_FONT_BUTTON, [this] { logOut(); });
}

// Takes ownership of both parts and sizes the row from the screen. Needs `_rows`, so it can run
// only once `draw` has made the card.
Container& SettingsScreen::createItem(std::unique_ptr<DisplayObject> label,
                                      std::unique_ptr<DisplayObject> control) {
    const double padding = height() * ROW_PADDING;
    auto& row = _rows->add<Container>(Layout::row(Align::End, Align::Center, padding));
    row.setSize(width() * ROW_WIDTH, height() * ROW_HEIGHT);
    row.setPadding(Padding::symmetric(0, padding));
    row.setBackground(Skin::flat(0xFFFFFF, ROW_ALPHA));
    // The label gets what the control and three paddings leave, so the control's width is read
    // before it is moved away. At 1024 × 768 with a common control: 716.8 - 307.2 - 3 × 23.04 =
    // 340.48. Without a label, the row's end alignment keeps the control at the right.
    if (label)
        row.addChild(std::move(label)).setWidth(row.width() - control->width() - 3 * padding);
    row.addChild(std::move(control));
    return row;
}

void SettingsScreen::addStageNameRow() {
    auto control = std::make_unique<Container>(Layout::row(Align::End, Align::Center, height() * ROW_GAP));
    auto& input = control->addChild(rowControl<TextInput>());
    auto& button =
        control->addChild(rowControl<Button>(AppContext::getText(Dictionary::BTN_SETTING_SCREEN_SET_TXT),
                                             FretzelButtonTheme::SETTING_SCREEN_WHITE_FONT_BUTTON));
    button.setWidth(height() * SET_BUTTON_WIDTH);

    // Holding `input` by reference works because moving the owning pointer into the row does not
    // move the input itself. Pressing the button and confirming in the field do the same.
    const auto submit = [this, &input] { setStageName(input.text()); };
    button.triggered.connect(this, submit);
    input.entered.connect(this, submit);
    // Kept so that the server's answer can remove the row.
    _stageNameRow = createItem(rowLabel(Dictionary::LBL_SETTING_SCREEN_STAGE_NAME_TXT), std::move(control));
}

void SettingsScreen::addLanguageRow() {
    std::vector<std::string> names;
    std::optional<std::size_t> selected;
    for (const Dictionary::Language& language : Dictionary::langs()) {
        // The name is not yet added, so the count so far is its index. If no language matches the
        // locale, nothing is selected.
        if (language.val == Dictionary::locale())
            selected = names.size();
        names.emplace_back(language.text);
    }
    auto picker = rowControl<PickerList>(std::move(names), selected);
    picker->changed.connect(this, [this](std::size_t index) {
        // Names were added in the order of `langs()`, so the picker's index fits that list. The
        // locale is set before the screen navigates to itself, because texts are looked up while
        // the rows are being built.
        Dictionary::setLocale(Dictionary::langs()[index].val);
        navigate(NAV_SETTINGS_SCREEN);
    });
    createItem(rowLabel(Dictionary::LBL_SETTING_SCREEN_LANGUAGE_TXT), std::move(picker));
}

void SettingsScreen::addHandRow() {
    // On means left: the first text belongs to the on state, and the new state goes unchanged to
    // `setLeftPlayer`.
    auto toggle =
        rowSwitch(AppContext::getText(Dictionary::LBL_SETTING_SCREEN_LEFT_TXT),
                  AppContext::getText(Dictionary::LBL_SETTING_SCREEN_RIGHT_TXT), AppContext::leftPlayer());
    toggle->changed.connect(this, AppContext::setLeftPlayer);
    createItem(rowLabel(Dictionary::LBL_SETTING_SCREEN_SWITCH_TXT), std::move(toggle));
}

void SettingsScreen::addThemeRow() {
    // Any stored theme other than `THEME_KX` shows as off.
    auto toggle = rowSwitch("On", "Off", AppContext::customTheme() == Constants::THEME_KX);
    toggle->changed.connect(this, [](bool on) { AppContext::setCustomTheme(on ? Constants::THEME_KX : ""); });
    createItem(themeLabel(), std::move(toggle));
}

void SettingsScreen::addButtonRow(std::string_view textKey, std::string_view style,
                                  std::function<void()> action) {
    auto button = rowControl<Button>(AppContext::getText(textKey), style);
    button->triggered.connect(this, std::move(action));
    createItem(nullptr, std::move(button));
}

// An empty name is answered with a popup and sends no request.
void SettingsScreen::setStageName(const std::string& name) {
    if (name.empty()) {
        showPopup<SimpleMessagePopup>(
            AppContext::getText(Dictionary::MSG_SETTING_SCREEN_STAGE_NAME_CANT_BE_EMPTY));
        return;
    }
    // `bind_front` stores copies of the address and of the weak row at this moment and leaves the
    // answer as the last argument. With no `this` in the callback, it may run after the screen has
    // gone.
    ApiHelper::updateUserProfile(
        {{"stage_name", name}}, OwnerRef::forever(),
        std::bind_front(handleStageNameAnswer, AppContext::userEmail(), _stageNameRow));
}

// The busy overlay goes up first and stays through the navigation; the welcome screen takes it
// down when its transition completes. The stored login is cleared before leaving.
void SettingsScreen::logOut() {
    AppContext::presenter().preLoad(AppContext::getText(Dictionary::LBL_BUSY_CONTROL_LOGOUT_TXT));
    LocalStorage::clearLoginData();
    navigate(NAV_WELCOME_SCREEN, {.logout = true, .forgetLogin = true});
}

} // namespace fretzel
