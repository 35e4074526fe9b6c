#pragma once

#include "ui/comps/BusyControl.h"

namespace fretzel {

/// A screen's own busy indicator, which covers it and takes every touch while it shows.
class BusyCover {
public:
    explicit BusyCover(Sprite& screen) : _screen(screen) {}

    /// Also changes the text of a cover that is up.
    void show(std::string text) {
        if (!_control)
            _control = _screen.add<BusyControl>(&Stage::current());
        _control->updateText(std::move(text));
    }
    void hide() { _control.dispose(); }
    [[nodiscard]] bool isShown() const { return bool(_control); }

private:
    Sprite& _screen;
    Weak<BusyControl> _control;
};

} // namespace fretzel
