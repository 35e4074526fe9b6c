#pragma once

#include "platform/display/AnimationClock.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/Bitmap.h"

namespace fretzel {

class StageWindow;

/// The root of the display tree, and the window that shows it. The stage keeps the size of the device's
/// screen for the whole run; the window scales it, with its proportions kept. There is one at a time, and it
/// must be there for as long as any display object is.
class Stage final : public Sprite {
public:
    Stage(Size size, const std::string& title);
    ~Stage() override;

    [[nodiscard]] static Stage& current();

    /// Opens the window.
    void show();
    void setIcon(const Bitmap& icon);

    /// The default animation clock.
    [[nodiscard]] AnimationClock& animations() { return _animations; }

    /// Takes the keyboard from the text input that has it.
    void clearFocus();

    /// Arranges whatever has changed. It happens by itself before each frame and each touch.
    void validate() override;
    /// What the window shows now.
    [[nodiscard]] Bitmap screenshot();

    /// Sent for every object that joins the stage.
    Signal<DisplayObject&> objectAdded;
    /// Sent for every touch, with its place on the stage, before any object hears of it.
    Signal<Point> touchBegan;
    Signal<> backKeyPressed;
    /// F12, which asks for diagnostic lines.
    Signal<> diagnosticKeyPressed;
    /// The application has gone to the background: its window has lost the focus.
    Signal<> deactivated;

    /// For the platform layer.
    [[nodiscard]] StageWindow& window() const { return *_window; }

private:
    friend class DisplayObject;

    void arrangeLater(DisplayObject& object);
    void freeLater(std::unique_ptr<DisplayObject> object);

    std::unique_ptr<StageWindow> _window;
    AnimationClock _animations;
    std::vector<Weak<DisplayObject>> _unarranged;
    std::vector<std::unique_ptr<DisplayObject>> _disposed;
};

/// The stage's size, of which most layouts are fractions.
[[nodiscard]] inline double stageWidth() {
    return Stage::current().width();
}

[[nodiscard]] inline double stageHeight() {
    return Stage::current().height();
}

} // namespace fretzel
