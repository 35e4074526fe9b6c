#pragma once

#include "platform/display/Skin.h"
#include "ui/comps/popups/AbstractGeneralPopup.h"

namespace fretzel {

/// Shows popups modal and centred, each over an overlay of its own and above all that is on the stage.
/// A shown popup belongs to the stage; keep it in a `Weak`, which is null once it has been hidden.
class FZPopupManager {
public:
    static constexpr double OVERLAY_ALPHA = 0.5;

    FZPopupManager() = delete;

    /// Makes a popup and shows it.
    template <std::derived_from<AbstractGeneralPopup> T, typename... Arguments>
    static T& show(Arguments&&... arguments) {
        auto popup = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& shown = *popup;
        show(std::move(popup));
        return shown;
    }
    static void show(std::unique_ptr<AbstractGeneralPopup> popup);

    /// The same for a popup that goes when `companion` is disposed, if it is still up by then.
    template <std::derived_from<AbstractGeneralPopup> T, typename... Arguments>
    static T& showWith(DisplayObject& companion, Arguments&&... arguments) {
        T& popup = show<T>(std::forward<Arguments>(arguments)...);
        companion.disposing.connect(popup, [&popup] { hide(popup); });
        return popup;
    }

    /// Disposes the popup without calling any of its callbacks. Does nothing to one that is not up.
    static void hide(AbstractGeneralPopup& popup);

    /// Half-transparent black, of the stage's size.
    [[nodiscard]] static Skin defaultOverlayFactory();
};

} // namespace fretzel
