#include "ui/comps/MarketHeader.h"

#include "context/AppContext.h"
#include "model/User.h"
#include "platform/controls/Callout.h"
#include "platform/display/Stage.h"
#include "ui/UIUtils.h"
#include "ui/comps/MarketText.h"
#include "ui/comps/popups/ProfileImagePopup.h"
#include "ui/screens/AppScreen.h"
#include "ui/theme/FretzelButtonTheme.h"
#include "ui/theme/IAppAssets.h"

#include <cmath>

namespace fretzel {
namespace {

constexpr char AVATAR_TEXTURE[] = "market_user_avatar";

/// The header's height unit, as a fraction of the theme's header height, and the strip's height in such
/// units.
constexpr double UNIT_RATIO = 0.4;
constexpr double STRIP_HEIGHT_IN_UNITS = 1.45;
constexpr double SETTINGS_HEIGHT_PER_AVATAR_HEIGHT = 0.75;

// Fractions of the stage's width.
constexpr double AVATAR_MARGIN = 0.011;
constexpr double SETTINGS_MARGIN = 0.01;
constexpr double CALLOUT_WIDTH = 0.4;
constexpr double CALLOUT_PADDING = 0.014;
constexpr double CALLOUT_FONT_SIZE = 1.0 / 50;

// Fractions of the stage's height.
constexpr double CALLOUT_HEIGHT = 0.175;
constexpr double CALLOUT_BUTTON_HEIGHT = 0.06;

double uAreaH() {
    return stageHeight() * FretzelMobileTheme::MARKET_HEADER_HEIGHT_RATIO * UNIT_RATIO;
}

std::shared_ptr<const Bitmap> userPicture() {
    return AppContext::user() ? AppContext::user()->profileImageBitmap() : nullptr;
}

std::string userName() {
    const auto user = AppContext::user();
    if (!user)
        return {};
    const std::string stageName = user->stageName().value_or("");
    return stageName.empty() ? user->email() : stageName;
}

TexturePtr avatarTexture() {
    IAppAssets& assets = *AppContext::appAssets();
    if (!assets.getTexture(AVATAR_TEXTURE)) {
        const auto picture = userPicture();
        assets.addTexture(AVATAR_TEXTURE, UIUtils::getRoundedProfileTexture(
                                              picture ? *picture : assets.avatarDefaultIcon(), uAreaH()));
    }
    return assets.getTexture(AVATAR_TEXTURE);
}

} // namespace

double MarketHeader::stripHeight() {
    return std::floor(uAreaH() * STRIP_HEIGHT_IN_UNITS);
}

MarketHeader::MarketHeader(AppScreen& screen, double nameFontSize) : _screen(screen) {
    setSize(stageWidth(), stripHeight());
    buildAvatar();

    auto& name = add<Label>(userName(), MarketText::format(nameFontSize, MarketText::CREAM));
    auto& settings = addPictureButton(AppContext::appAssets()->marketSettingsIcon(),
                                      _avatarBtn->height() * SETTINGS_HEIGHT_PER_AVATAR_HEIGHT,
                                      [this] { _screen.navigate(AppScreen::NAV_SETTINGS_SCREEN); });
    settings.setX(std::round(width() * (1 - SETTINGS_MARGIN) - settings.width()));

    const double margin = std::round(width() * AVATAR_MARGIN);
    const double nameLeft = _avatarBtn->bounds().right() + margin;
    name.setBounds({nameLeft, 0, settings.x() - margin - nameLeft, height()});
}

void MarketHeader::addedToStage() {
    if (!userPicture())
        profileCallout();
}

Button& MarketHeader::addPictureButton(const TexturePtr& picture, double buttonHeight,
                                       std::function<void()> action) {
    auto button = std::make_unique<Button>("", FretzelButtonTheme::CUSTOM_BTN);
    button->setSkin({Button::State::Up}, Skin::picture(picture));
    button->setSize(picture ? buttonHeight * picture->width() / picture->height() : 0, buttonHeight);
    button->setY(std::round((height() - buttonHeight) / 2));
    button->triggered.connect(this, std::move(action));
    return addChild(std::move(button));
}

void MarketHeader::buildAvatar() {
    const TexturePtr avatar = avatarTexture();
    _avatarBtn = addPictureButton(avatar, avatar->height(), [this] { showProfileImagePopup(); });
    _avatarBtn->setX(std::round(width() * AVATAR_MARGIN));
}

void MarketHeader::refreshAvatar() {
    if (!userPicture())
        return;
    AppContext::appAssets()->removeTexture(AVATAR_TEXTURE);
    _avatarBtn.dispose();
    buildAvatar();
}

void MarketHeader::showProfileImagePopup() {
    _screen.showPopup<ProfileImagePopup>(this, [this] { refreshAvatar(); });
}

void MarketHeader::profileCallout() {
    auto panel = std::make_unique<Container>(Layout::column(Align::End));
    const double padding = std::round(width() * CALLOUT_PADDING);
    panel->setSize(width() * CALLOUT_WIDTH, stageHeight() * CALLOUT_HEIGHT);
    panel->setPadding(Padding::all(padding));
    panel->setBackground(Skin::flat(0x000000));

    auto& text = panel->add<Label>(AppContext::getText(Dictionary::LBL_MARKET_UPDATE_PROFILE_IMAGE_TXT),
                                   MarketText::format(width() * CALLOUT_FONT_SIZE, MarketText::WHITE));
    auto& button =
        panel->add<Button>(AppContext::getText(Dictionary::BTN_MARKET_UPDATE_PROFILE_IMAGE_TXT) + "...",
                           FretzelButtonTheme::SMALL_WHITE_FONT_BUTTON);
    button.setHeight(std::round(stageHeight() * CALLOUT_BUTTON_HEIGHT));
    text.setWordWrap(true);
    text.setVerticalAlign(Align::Start);
    text.setSize(panel->width() - 2 * padding, panel->height() - 2 * padding - button.height());

    Callout& callout = Callout::show(std::move(panel), *_avatarBtn, Callout::Side::Bottom, /*modal=*/true);
    callout.setBackground({});
    callout.setArrow(Callout::Side::Top, {});
    button.triggered.connect(this, [this, &callout] {
        showProfileImagePopup();
        callout.dispose();
    });
}

} // namespace fretzel
