/*
 * Sizes and places a panel's hand and looks up course pictures for the player's panels.
 */
#include "ui/player/SidePanel.h"

#include "context/AppContext.h"
#include "platform/display/Stage.h"
#include "ui/theme/IAppAssets.h"

namespace fretzel::SidePanel {
namespace {

/// Of the stage's width.
constexpr double HAND_WIDTH_RATIO = 0.075;
/// Of the panel's height.
constexpr double HAND_TOP_RATIO = 0.02;

} // namespace

void showHand(Image& hand, TexturePtr picture, const Sprite& panel) {
    hand.setTexture(std::move(picture));
    // On a stage 1000 wide, a panel 500 high gets a hand 75 wide at y 10.
    hand.scaleToWidth(HAND_WIDTH_RATIO * stageWidth()).setY(HAND_TOP_RATIO * panel.height());
    hand.setVisible(true);
}

TexturePtr coursePicture(UserCourse::Url (UserCourse::*url)() const, std::string_view key) {
    const auto course = AppContext::course();
    // Without an open course, url is not invoked.
    return course && std::invoke(url, course) ? AppContext::appAssets()->getCustomUi(key) : nullptr;
}

} // namespace fretzel::SidePanel
