#pragma once

#include "platform/controls/Container.h"

namespace fretzel {

/// One page of a `ScreenNavigator`, as large as the navigator.
class Screen : public Container {
public:
    /// Sent once, when the screen has slid into place.
    Signal<> transitionComplete;

protected:
    Screen() = default;

    /// Run once, in this order, when the screen has its size and is on the stage.
    virtual void initialize() {}
    virtual void draw() {}

    /// What the back key does while this is the active screen; nothing by default.
    void setBackButtonHandler(std::function<void()> handler) { _backButtonHandler = std::move(handler); }

private:
    friend class ScreenNavigator;

    std::function<void()> _backButtonHandler;
};

} // namespace fretzel
