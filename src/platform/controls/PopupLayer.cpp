/*
 * Puts each popup on the stage inside a holder of the stage's size, which adds the overlay first
 * so that it lies beneath. The popup's disposing signal disposes the holder, and the overlay goes
 * with it, so callers need to know the popup alone.
 */
#include "platform/controls/PopupLayer.h"

#include "platform/display/Image.h"
#include "platform/display/Stage.h"

namespace fretzel {
namespace {

Skin defaultOverlay;

/// One popup over its overlay.
class PopupHolder final : public Sprite {
public:
    PopupHolder(std::unique_ptr<DisplayObject> popup, const PopupLayer::Options& options)
        : _centered(options.centered) {
        setSize(stageWidth(), stageHeight());
        if (options.modal) {
            auto& overlay = add<Image>(options.overlay.value_or(defaultOverlay));
            overlay.setSize(width(), height());
            if (options.onOverlayTouched)
                overlay.onTouch(this, [touched = options.onOverlayTouched](const Touch& touch) {
                    // One touch runs the handler once, not again as it moves or ends.
                    if (touch.phase == Touch::Phase::Began)
                        touched();
                });
            overlay.blockTouches();
        }
        _popup = addChild(std::move(popup));
        _popup->disposing.connect(this, [this] { dispose(); });
    }

protected:
    void arrange() override {
        // The position follows the popup's present size, and is rounded to whole units.
        if (_centered && _popup)
            _popup->setPosition(std::round((width() - _popup->width()) / 2),
                                std::round((height() - _popup->height()) / 2));
    }

private:
    Weak<DisplayObject> _popup;
    bool _centered;
};

} // namespace

void PopupLayer::setDefaultOverlay(const Skin& overlay) {
    defaultOverlay = overlay;
}

void PopupLayer::insert(std::unique_ptr<DisplayObject> popup, const Options& options) {
    Stage& stage = Stage::current();
    // A popup that is not modal leaves the focus where it is.
    if (options.modal)
        stage.clearFocus();
    stage.add<PopupHolder>(std::move(popup), options);
}

} // namespace fretzel
