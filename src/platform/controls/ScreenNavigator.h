#pragma once

#include "platform/controls/Screen.h"
#include "platform/runtime/IClock.h"

#include <map>

namespace fretzel {

/// Shows one screen at a time over the whole stage, built anew each time. A screen slides in from the right,
/// or from the left when it is one that the user came from. The old screen is silenced at once, as if
/// disposed, and is only drawn until it has slid out; neither takes touches meanwhile.
class ScreenNavigator : public Sprite {
public:
    using ScreenFactory = std::function<std::unique_ptr<Screen>()>;

    static constexpr Seconds SLIDE_TIME{0.25};

    ScreenNavigator();

    void addScreen(std::string id, ScreenFactory factory);

    /// `id` must have been added. With no screen to replace, the new one does not slide.
    void showScreen(std::string_view id);
    /// Disposes the active screen.
    void clearScreen();

    /// Null while there is none.
    [[nodiscard]] Screen* activeScreen() const { return _active.get(); }
    /// Empty while there is none.
    [[nodiscard]] std::string_view activeScreenId() const;

private:
    /// Notes the visit, and answers whether it is a way back.
    bool recordVisit(std::string_view id);
    void slide(Screen& leaving, Screen& entering, bool backwards);
    void disposeInactiveScreens();

    std::map<std::string, ScreenFactory, std::less<>> _factories;
    /// The way from the first screen to the active one.
    std::vector<std::string> _history;
    Weak<Screen> _active;
};

} // namespace fretzel
