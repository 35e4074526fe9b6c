#pragma once

#include "ui/theme/FretzelMobileTheme.h"

namespace fretzel {

/// The application's one theme: the base theme with the named button styles.
/// Name a style when the button is made: `add<Button>(text, FretzelButtonTheme::WHITE_FONT_BUTTON)`.
class FretzelButtonTheme final : public FretzelMobileTheme {
public:
    // Flat buttons with a light label, from the largest label to the smallest.
    static constexpr char BIG_LOGIN_BUTTON[] = "big-login-button";
    static constexpr char MEDIUM_WHITE_FONT_BUTTON[] = "medium-white-font-button";
    static constexpr char SETTING_SCREEN_WHITE_FONT_BUTTON[] = "setting_screen_white_font_button";
    static constexpr char WHITE_FONT_BUTTON[] = "white-font-button";
    static constexpr char PLAY_END_WHITE_FONT_BUTTON[] = "play_end_white_from_button";
    static constexpr char SMALL_WHITE_FONT_BUTTON[] = "small-white-font-button";

    // In the social network's colour. The caller places the icon of `FB_BUTTON`.
    static constexpr char SHARE_BUTTON[] = "share-button";
    static constexpr char FB_BUTTON[] = "fb-button";

    // Icons in a header.
    static constexpr char LESSONS_MENU_BUTTON[] = "lessons-menu-button";
    static constexpr char LESSON_LIST_BACK_BUTTON[] = "lesson-list-back-button";
    static constexpr char SETTINGS_BACK_BUTTON[] = "settings-back-button";
    static constexpr char LESSON_LIST_TUNER_BUTTON[] = "lesson-tuner-button";
    static constexpr char PLAYER_SETTINGS_MENU_BUTTON[] = "player-settings-button";
    static constexpr char PLAYER_REWIND_BUTTON[] = "player-rewind-button";
    /// Shows "pause" while it is selected.
    static constexpr char PLAYER_PLAY_PAUSE_BUTTON[] = "player-play-pause-button";

    static constexpr char TEMPO_BUTTON[] = "tempo-button";
    static constexpr char TEMPO_LEFT_BUTTON[] = "tempo-left-button";
    static constexpr char TEMPO_MIDDLE_BUTTON[] = "tempo-middle-button";
    static constexpr char TEMPO_RIGHT_BUTTON[] = "tempo-right-button";

    static constexpr char MARKET_COURSE_POPUP_BUTTON_BIG[] = "market-course-popup-button_big";

    // With skins that the caller sets before the button joins the stage: the up skin for every state, and
    // the selected skin while pressed.
    static constexpr char CUSTOM_BTN[] = "custom-btn";
    static constexpr char LEVEL_BTN[] = "level-btn";

    explicit FretzelButtonTheme(Stage& root, bool scaleToDPI = true);

private:
    void registerTextStyles();
    void registerHeaderStyles();

    /// The default look with a light label of `labelRatio` × the stage's height.
    void setTextButton(Button& button, double labelRatio) const;
    void setPlayerHeaderButton(Button& button) const;
};

} // namespace fretzel
