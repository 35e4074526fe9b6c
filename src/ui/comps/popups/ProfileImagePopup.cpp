/*
 * Shows the avatar above a column of buttons and redraws it when a new picture has been chosen.
 * The change button opens SelectImagePopup, which stores the picture on the user and then calls
 * back into refreshAvatar; that reads it from the user again. The OK button runs the guarded
 * callback and then hides.
 */
#include "ui/comps/popups/ProfileImagePopup.h"

#include "context/AppContext.h"
#include "dictionary/Dictionary.h"
#include "model/User.h"
#include "ui/UIUtils.h"
#include "ui/comps/popups/SelectImagePopup.h"
#include "ui/theme/FretzelButtonTheme.h"
#include "ui/theme/IAppAssets.h"

namespace fretzel {
namespace {

constexpr char AVATAR_TEXTURE[] = "market_popup_avatar";

// Of the inner height.
constexpr double MIDDLE_FRACTION = 0.6;
constexpr double AVATAR_UNIT_RATIO = 0.35;

// Of the button area's width.
constexpr double BUTTON_WIDTH_RATIO = 0.7;
constexpr double OK_WIDTH_RATIO = 0.35;

constexpr double BUTTON_GAP = 10;

} // namespace

ProfileImagePopup::ProfileImagePopup(const OwnerRef& owner, std::function<void()> callback, double sizeFact,
                                     double widthHeightRatio)
    : AbstractOkPopup(sizeFact, widthHeightRatio), _callback(owner.guard(std::move(callback))) {
    setMiddleFraction(MIDDLE_FRACTION);
    attachVerticalLayout();
    refreshAvatar();

    _buttonContainer.setLayout(Layout::column(Align::Center, Align::Center, BUTTON_GAP));
    addButton(AppContext::getText(Dictionary::BTN_CHANGE_IMAGE_TXT) + "...", [this] { selectImage(); });
}

void ProfileImagePopup::action() {
    _callback();
    FZPopupManager::hide(*this);
}

void ProfileImagePopup::sizeButtons() {
    const Size area = _buttonContainer.size();
    const std::size_t count = _buttonContainer.numChildren();
    // The buttons share the height evenly: two in an area of 300 by 200 are 210 wide and 100 less
    // GAP high. Without children the loop does not run, so nothing is divided by zero.
    for (std::size_t index = 0; index < count; ++index)
        _buttonContainer.childAt(index).setSize(area.width * BUTTON_WIDTH_RATIO,
                                                area.height / static_cast<double>(count) - GAP);
    // Comes after the loop, whose common width could otherwise replace this narrower one.
    _okButton.setWidth(area.width * OK_WIDTH_RATIO);
}

void ProfileImagePopup::refreshAvatar() {
    const auto assets = AppContext::appAssets();
    const auto user = AppContext::user();
    // Without a user, or without a picture of theirs, this is null and the default icon is used.
    const auto picture = user ? user->profileImageBitmap() : nullptr;
    const TexturePtr avatar = UIUtils::getRoundedProfileTexture(
        picture ? *picture : assets->avatarDefaultIcon(), std::floor(height() * AVATAR_UNIT_RATIO));
    assets->addTexture(AVATAR_TEXTURE, avatar);

    auto button = std::make_unique<Button>("", FretzelButtonTheme::CUSTOM_BTN);
    button->setSkin({Button::State::Up, Button::State::Selected}, Skin::picture(avatar));
    button->setSize(avatar->width(), avatar->height());
    // Refers to nothing on the first call, from the constructor; later it removes the previous
    // avatar, which would otherwise stay beside the new one.
    _avatarBtn.dispose();
    _avatarBtn = addChild(std::move(button));
}

void ProfileImagePopup::selectImage() {
    FZPopupManager::showWith<SelectImagePopup>(*this, this, [this] { refreshAvatar(); });
}

} // namespace fretzel
