/*
 * Opens the exit popup or hides the one that is up, going by the weak `_exitPopup`, so a popup
 * closed in another way does not count as open.
 */
#include "ui/screens/ExitConfirmation.h"

#include "context/AppContext.h"
#include "ui/comps/popups/ExitPopup.h"
#include "ui/screens/AppScreen.h"

namespace fretzel {

void ExitConfirmation::toggle() {
    const auto& behaviours = AppContext::screenNativeBehaviourFunctionMap();
    const auto behaviour = behaviours.find(_screenId);
    if (behaviour == behaviours.end())
        return;
    if (_exitPopup)
        FZPopupManager::hide(*_exitPopup);
    else
        _exitPopup = _screen.showPopup<ExitPopup>(_screen, behaviour->second.onExitAnswer);
}

} // namespace fretzel
