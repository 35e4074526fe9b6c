#pragma once

#include "platform/controls/Label.h"
#include "platform/display/Stage.h"
#include "support/TestRuntime.h"

namespace fretzel::test {

/// A stage of the test screen's size, and a user's hands and eyes on it. Input goes through the window, so it
/// lands on whatever really lies on top; after each action what was posted has run.
class TestStage {
public:
    explicit TestStage(TestRuntime& runtime);
    ~TestStage();

    [[nodiscard]] Stage& stage() { return _stage; }
    Stage* operator->() { return &_stage; }

    /// Lets time pass for timers, frames and flicks.
    void advance(double milliseconds);

    void press(Point point);
    void move(Point point);
    void release(Point point);
    void tap(Point point);
    /// Taps the middle of the object.
    void tap(const DisplayObject& object) { tap(object.stageBounds().center()); }
    /// Taps the topmost shown label, or button label, that reads `text`. Fails the test when there is none.
    void tapText(std::string_view text);
    /// Drags in ten steps over a fifth of a second and lets go in mid-move.
    void drag(Point from, Point to);
    /// Positive notches scroll down.
    void wheel(Point point, int notches);

    /// Types into the input that has the focus; '\t' is Tab and '\n' is Enter.
    void type(std::string_view text);
    void paste(std::string_view text);
    void pressBack();
    void deactivate();

    /// The shown objects of type `T` that are not disposed, bottom to top.
    template <typename T>
    [[nodiscard]] std::vector<T*> findAll() {
        _stage.validate();
        std::vector<T*> found = _stage.descendants<T>();
        std::erase_if(found, [](const T* object) { return !object->isShown() || object->isDisposed(); });
        return found;
    }
    /// The topmost of them, or null.
    template <typename T>
    [[nodiscard]] T* find() {
        const std::vector<T*> found = findAll<T>();
        return found.empty() ? nullptr : found.back();
    }

    [[nodiscard]] Label* findText(std::string_view text);
    [[nodiscard]] bool shows(std::string_view text) { return findText(text) != nullptr; }
    /// The texts of the shown labels, bottom to top, without the empty ones.
    [[nodiscard]] std::vector<std::string> texts();

    /// Draws the stage and fails the test when a text is cut off, unless it is one of `mayBeCut`, or reads
    /// "NOT_FOUND". When the environment variable FRETZEL_SCREENSHOTS names a folder, the picture is saved
    /// there as `name`.png.
    Bitmap screenshot(const std::string& name, const std::vector<std::string>& mayBeCut = {});
    /// The window's picture painted whole afresh, as after a resize. Qt's software renderer otherwise paints
    /// over what has changed alone, and whatever it fails to paint over stays on the screen.
    Bitmap repaintedWhole();

private:
    class FlickDriver;

    void sendMouse(int type, Point point, bool held);
    void sendKey(int key, int modifiers, std::string_view text = {});

    ManualClock& _clock;
    /// What the clock's time is added to in the mouse events' timestamps.
    std::uint64_t _eventEpoch;
    Stage _stage;
    std::unique_ptr<FlickDriver> _flicks;
};

} // namespace fretzel::test
