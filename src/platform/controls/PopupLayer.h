#pragma once

#include "platform/display/Skin.h"
#include "platform/display/Sprite.h"

namespace fretzel {

/// Shows popups on the stage, above all that is there. Disposing a popup takes it away with its overlay.
class PopupLayer {
public:
    struct Options {
        /// Covers the stage beneath the popup with an overlay, which takes every touch, and takes the
        /// keyboard.
        bool modal = true;
        /// Keeps the popup in the middle of the stage, by the size that it reports.
        bool centered = true;
        /// In place of the default overlay.
        std::optional<Skin> overlay;
        /// Runs when a touch begins on the overlay, and so outside all of the popup that takes touches.
        std::function<void()> onOverlayTouched;
    };

    PopupLayer() = delete;

    template <std::derived_from<DisplayObject> T>
    static T& show(std::unique_ptr<T> popup, const Options& options) {
        T& shown = *popup;
        insert(std::move(popup), options);
        return shown;
    }

    static void setDefaultOverlay(const Skin& overlay);

private:
    static void insert(std::unique_ptr<DisplayObject> popup, const Options& options);
};

} // namespace fretzel
