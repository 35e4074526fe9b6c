/*
 * Builds screens from factories kept by id and slides each new one in beside the one it replaces.
 * showScreen first clears away what an unfinished slide has left, records the visit, which decides
 * the direction, and then makes the new screen. The end of the slide disposes the old screen and
 * lets the new one take touches.
 */
#include "platform/controls/ScreenNavigator.h"

#include "platform/display/Stage.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

namespace fretzel {

ScreenNavigator::ScreenNavigator() {
    setSize(stageWidth(), stageHeight());
    Stage::current().backKeyPressed.connect(this, [this] {
        if (_active && _active->_backButtonHandler)
            std::function(_active->_backButtonHandler)(); // A copy, since the handler may replace itself.
    });
}

void ScreenNavigator::addScreen(std::string id, ScreenFactory factory) {
    _factories[std::move(id)] = std::move(factory);
}

void ScreenNavigator::showScreen(std::string_view id) {
    // An unknown id throws here, before anything has changed.
    const ScreenFactory& factory = _factories.at(std::string(id));
    Stage::current().clearFocus();
    disposeInactiveScreens();
    Screen* leaving = _active.get();
    if (leaving) {
        static_cast<DisplayObject*>(leaving)->silence();
        leaving->setTouchable(false);
    }

    const bool backwards = recordVisit(id);
    std::unique_ptr<Screen> made = factory();
    made->setSize(width(), height());
    _active = *made;
    Screen& screen = addChild(std::move(made));
    screen.transitionComplete.connect(screen,
                                      [id = std::string(id)] { trace("[ScreenNavigator] showing ", id); });
    if (leaving)
        slide(*leaving, screen, backwards);
    else
        Runtime::clock().post(screen, [&screen] { screen.transitionComplete.dispatch(); });

    screen.initialize();
    // initialize may dispose the screen, for instance through clearScreen, and there is then
    // nothing to draw.
    if (!screen.isDisposed())
        screen.draw();
}

void ScreenNavigator::clearScreen() {
    _active.dispose();
    disposeInactiveScreens();
}

std::string_view ScreenNavigator::activeScreenId() const {
    // clearScreen leaves the history as it is, so its last entry counts only while a screen is
    // active.
    return _active ? _history.back() : std::string_view();
}

bool ScreenNavigator::recordVisit(std::string_view id) {
    const auto earlier = std::ranges::find(_history, id);
    if (earlier == _history.end()) {
        _history.emplace_back(id);
        return false;
    }
    // With a history of A, B, C, a visit to A drops B and C and is a way back. So is a visit to C
    // itself, which drops nothing.
    _history.erase(earlier + 1, _history.end());
    return true;
}

void ScreenNavigator::slide(Screen& leaving, Screen& entering, bool backwards) {
    const double start = backwards ? -width() : width();
    // Screens may park things outside their own bounds, which must not show on the neighbour.
    leaving.setClipContent(true);
    entering.setClipContent(true);
    entering.setTouchable(false);
    entering.setX(start);
    // The tween ends with the entering screen, and until then nothing disposes the leaving one.
    Stage::current()
        .animations()
        .tween(entering, SLIDE_TIME)
        .ease(Ease::Out)
        .value(start, 0,
               [&leaving, &entering, start](double x) {
                   entering.setX(std::round(x));
                   // Keeps the two screens edge to edge. At a width of 800, an entering screen at
                   // 200 puts the leaving one at -600; on the way back, -200 puts it at 600.
                   leaving.setX(std::round(x) - start);
               })
        .onComplete(entering, [this, &entering] {
            disposeInactiveScreens();
            entering.setClipContent(false);
            entering.setTouchable(true);
            entering.transitionComplete.dispatch();
        });
}

void ScreenNavigator::disposeInactiveScreens() {
    // Counts down, so that a child that goes does not shift those still to be visited.
    for (std::size_t index = numChildren(); index-- > 0;)
        if (&childAt(index) != _active.get())
            childAt(index).dispose();
}

} // namespace fretzel
