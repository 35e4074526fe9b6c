#pragma once

#include <string_view>

namespace fretzel {

namespace ScreenId {
inline constexpr char PRE_WELCOME_SCREEN[] = "pre_welcome_screen";
inline constexpr char WELCOME_SCREEN[] = "welcome_screen";
inline constexpr char LOGIN_SCREEN[] = "login_screen";
inline constexpr char MARKET_SCREEN[] = "market_screen";
inline constexpr char PLAYER_SCREEN[] = "player_screen";
inline constexpr char PLAY_END_SCREEN[] = "play_end_screen";
inline constexpr char SETTINGS_SCREEN[] = "settings_screen";
} // namespace ScreenId

/// Where a screen asks to go.
enum class NavigationEvent {
    NAV_WELCOME_SCREEN,
    NAV_LOGIN_SCREEN,
    NAV_MARKET_SCREEN,
    NAV_PLAYER_SCREEN,
    NAV_PLAY_END_SCREEN,
    NAV_SETTINGS_SCREEN
};

[[nodiscard]] constexpr std::string_view eventName(NavigationEvent event) {
    constexpr std::string_view NAMES[] = {"nav_welcome_screen", "nav_login_screen",    "nav_market_screen",
                                          "nav_player_screen",  "nav_play_end_screen", "nav_settings_screen"};
    return NAMES[static_cast<std::size_t>(event)];
}

struct NavigationData {
    /// On the way to the welcome screen: end the session.
    bool logout = false;
    /// With `logout`: the user asked for it, so nothing on the device may log them in again.
    bool forgetLogin = false;
    /// On the way to the market: the user has just logged in.
    bool isLogin = false;

    bool operator==(const NavigationData&) const = default;
};

} // namespace fretzel
