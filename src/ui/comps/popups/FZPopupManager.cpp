#include "ui/comps/popups/FZPopupManager.h"

#include "platform/controls/PopupLayer.h"
#include "platform/display/Stage.h"

namespace fretzel {

void FZPopupManager::show(std::unique_ptr<AbstractGeneralPopup> popup) {
    popup->castShadow();
    PopupLayer::show(std::move(popup), {.overlay = defaultOverlayFactory()});
}

void FZPopupManager::hide(AbstractGeneralPopup& popup) {
    if (popup.parent())
        popup.dispose();
}

Skin FZPopupManager::defaultOverlayFactory() {
    return Skin::flat(0x000000, OVERLAY_ALPHA).withNaturalSize(stageWidth(), stageHeight());
}

} // namespace fretzel
