#pragma once

#include "platform/controls/Button.h"

namespace fretzel {

class AppScreen;

/// The market's top strip: the user's avatar and name, and the way to the settings.
class MarketHeader final : public Sprite {
public:
    /// The height of the strip.
    [[nodiscard]] static double stripHeight();

    MarketHeader(AppScreen& screen, double nameFontSize);

protected:
    /// Invites a user without a picture to add one.
    void addedToStage() override;

private:
    Button& addPictureButton(const TexturePtr& picture, double buttonHeight, std::function<void()> action);
    void buildAvatar();
    void refreshAvatar();
    void showProfileImagePopup();
    void profileCallout();

    AppScreen& _screen;
    Weak<Button> _avatarBtn;
};

} // namespace fretzel
