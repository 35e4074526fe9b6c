#pragma once

#include "platform/controls/Screen.h"
#include "ui/comps/popups/FZPopupManager.h"
#include "ui/screens/Navigation.h"

namespace fretzel {

/// The base of the application's screens. Each visit builds a new one, with its family's atlas held.
class AppScreen : public Screen {
public:
    using enum NavigationEvent;

    /// Asks to go elsewhere. The screen may be disposed by the time this returns, or stay up while the next
    /// one's atlas loads. An event that is not in its row of the screen table is ignored.
    void navigate(NavigationEvent event, NavigationData data = {}) {
        navigationRequested.dispatch(event, data);
    }

    /// Shows a popup that goes with this screen, if it is still up by then.
    template <std::derived_from<AbstractGeneralPopup> T, typename... Arguments>
    T& showPopup(Arguments&&... arguments) {
        return FZPopupManager::showWith<T>(*this, std::forward<Arguments>(arguments)...);
    }

    Signal<NavigationEvent, NavigationData> navigationRequested;

protected:
    AppScreen() = default;
};

} // namespace fretzel
