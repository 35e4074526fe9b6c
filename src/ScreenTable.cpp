/*
 * Builds the one table that tells, for each screen id, how to make the screen and which events it
 * may lead to. Building it makes no screen: a row holds only a function, which runs when the
 * entry's `make` is called.
 */
#include "ScreenTable.h"

#include "ui/screens/LoginScreen.h"
#include "ui/screens/MarketScreen.h"
#include "ui/screens/PlayEndScreen.h"
#include "ui/screens/PlayerScreen.h"
#include "ui/screens/PreWelcomeScreen.h"
#include "ui/screens/SettingsScreen.h"
#include "ui/screens/WelcomeScreen.h"

namespace fretzel {
namespace {

// Gives the screens' constructors one common signature, returning the base type, so that
// `ScreenEntry::make` can hold them.
template <typename T>
std::unique_ptr<AppScreen> make() {
    return std::make_unique<T>();
}

} // namespace

ScreenTable applicationScreens() {
    using enum NavigationEvent;
    using namespace ScreenId;
    // Settings can be reached only from the market and from itself, the play end only from the
    // player. No row leads back to `PRE_WELCOME_SCREEN`.
    return {
        {PRE_WELCOME_SCREEN,
         make<PreWelcomeScreen>,
         {NAV_WELCOME_SCREEN, NAV_LOGIN_SCREEN, NAV_MARKET_SCREEN}},
        {WELCOME_SCREEN, make<WelcomeScreen>, {NAV_LOGIN_SCREEN, NAV_MARKET_SCREEN}},
        {LOGIN_SCREEN, make<LoginScreen>, {NAV_MARKET_SCREEN, NAV_WELCOME_SCREEN}},
        {MARKET_SCREEN, make<MarketScreen>, {NAV_SETTINGS_SCREEN, NAV_PLAYER_SCREEN, NAV_WELCOME_SCREEN}},
        {PLAYER_SCREEN, make<PlayerScreen>, {NAV_MARKET_SCREEN, NAV_PLAY_END_SCREEN, NAV_WELCOME_SCREEN}},
        {PLAY_END_SCREEN, make<PlayEndScreen>, {NAV_MARKET_SCREEN, NAV_PLAYER_SCREEN, NAV_WELCOME_SCREEN}},
        {SETTINGS_SCREEN,
         make<SettingsScreen>,
         {NAV_WELCOME_SCREEN, NAV_MARKET_SCREEN, NAV_LOGIN_SCREEN, NAV_SETTINGS_SCREEN}},
    };
}

} // namespace fretzel
