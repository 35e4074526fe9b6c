#pragma once

#include "platform/display/DisplayObject.h"

#include <string_view>

namespace fretzel {

class AppScreen;
class ExitPopup;

/// The back key of a screen with nothing behind it: one press asks whether to leave the application, and the
/// next takes the question away. It does nothing unless the platform has an exit behaviour for `screenId`.
class ExitConfirmation {
public:
    ExitConfirmation(AppScreen& screen, std::string_view screenId) : _screen(screen), _screenId(screenId) {}

    void toggle();

private:
    AppScreen& _screen;
    std::string _screenId;
    Weak<ExitPopup> _exitPopup;
};

} // namespace fretzel
