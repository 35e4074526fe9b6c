#pragma once

#include "platform/display/DropShadow.h"
#include "platform/display/Sprite.h"

namespace fretzel {

/// What `FZPopupManager` shows: a rectangle of a fixed outer size. It is up while it has a parent.
class AbstractGeneralPopup : public Sprite {
protected:
    explicit AbstractGeneralPopup(Size outerSize) : _outerSize(outerSize) {
        setSize(outerSize.width, outerSize.height);
    }

    [[nodiscard]] Size outerSize() const { return _outerSize; }

private:
    friend class FZPopupManager;

    void castShadow() {
        attach(std::make_unique<DropShadow>(Rect{0, 0, _outerSize.width, _outerSize.height}), 0);
    }

    Size _outerSize;
};

} // namespace fretzel
