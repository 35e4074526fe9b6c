#pragma once

#include "platform/display/Touch.h"
#include "platform/runtime/Geometry.h"
#include "platform/runtime/Signal.h"

#include <memory>
#include <optional>
#include <string>

namespace fretzel {

class DisplayItem;
class Sprite;

/// Anything on the stage: one item of the scene graph, with a place, a size and a lifetime.
///
/// **Lifetime.** An object is owned by its parent, or by a `unique_ptr` while it has none. `dispose` takes it
/// off the stage and silences it at once, and frees it after the current event, so a handler may dispose its
/// own control and carry on. Keep a `Weak` to an object that something else may dispose.
///
/// **Size.** Each side is either set or natural (a picture's own, a text's extent, the reach of a sprite's
/// children). Setting it resizes the object and never scales its children. Layout is worked out when it is
/// needed, so places and sizes always read right. Rotation and scale only change how the object is drawn.
class DisplayObject : public Owner {
public:
    virtual ~DisplayObject();

    /// Ends every callback of this object and its descendants, and removes it. Disposing twice does nothing.
    void dispose();
    [[nodiscard]] bool isDisposed() const { return isRetired(); }

    [[nodiscard]] Sprite* parent() const { return _parent; }
    [[nodiscard]] bool isOnStage() const { return _onStage; }
    /// Moves the object above, or beneath, all its siblings.
    void bringToFront();
    void sendToBack();

    [[nodiscard]] const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    /// The top left corner, in the parent's coordinates.
    [[nodiscard]] double x() const { return position().x; }
    [[nodiscard]] double y() const { return position().y; }
    [[nodiscard]] Point position() const;
    void setX(double x) { setPosition(x, _position.y); }
    void setY(double y) { setPosition(_position.x, y); }
    void setPosition(double x, double y);
    /// Places the object, at its present size, with its middle on `point`.
    void centerOn(Point point);

    [[nodiscard]] double width() const { return _width ? *_width : naturalSize().width; }
    [[nodiscard]] double height() const { return _height ? *_height : naturalSize().height; }
    [[nodiscard]] Size size() const { return {width(), height()}; }
    [[nodiscard]] Size naturalSize() const;
    void setWidth(double width) { setSize(width, _height); }
    void setHeight(double height) { setSize(_width, height); }
    /// A side given as none goes back to its natural length. Negative lengths count as 0.
    void setSize(std::optional<double> width, std::optional<double> height);

    [[nodiscard]] Rect bounds() const { return {x(), y(), width(), height()}; }
    void setBounds(const Rect& bounds);
    /// The smallest rectangle of the stage that holds the object as it is drawn.
    [[nodiscard]] Rect stageBounds() const;

    /// Degrees clockwise about the transform origin.
    [[nodiscard]] double rotation() const { return _rotation; }
    void setRotation(double degrees);
    /// Scales about the transform origin; -1 mirrors.
    [[nodiscard]] Point scale() const { return _scale; }
    void setScale(double x, double y);
    /// In fractions of the size; the middle, {0.5, 0.5}, by default.
    void setTransformOrigin(Point origin);

    [[nodiscard]] double alpha() const;
    void setAlpha(double alpha);
    /// A hidden object takes no touches and no room in a layout.
    [[nodiscard]] bool visible() const { return _visible; }
    void setVisible(bool visible);
    /// Whether the object is on the stage with itself and all its ancestors visible.
    [[nodiscard]] bool isShown() const;

    /// An object left out of its parent's layout keeps the place it is given and adds nothing to the
    /// parent's natural size.
    [[nodiscard]] bool isLaidOut() const { return _includeInLayout && _visible; }
    void setIncludeInLayout(bool include);

    /// Follows every touch that begins on the object. A touch goes to the topmost object under it that
    /// listens or blocks, and passes through all others.
    void onTouch(OwnerRef owner, std::function<void(const Touch&)> handler);
    /// Hears touches that begin and end on the object.
    void onTap(OwnerRef owner, std::function<void()> handler);
    /// Keeps touches and the wheel from what lies beneath the object.
    void blockTouches();
    /// Switches touches off, or on again, for the object and its descendants.
    void setTouchable(bool touchable);
    /// Lets a small object take touches in a larger area around its middle.
    void setMinTouchSize(double width, double height);

    /// Arranges the object and its descendants now. On the stage that happens by itself.
    virtual void validate() { arrangeIfNeeded(); }

    /// Sent once, when the object is disposed, while its own callbacks are still alive.
    Signal<> disposing;

    /// For the platform layer.
    [[nodiscard]] DisplayItem& item() const { return *_item; }

protected:
    DisplayObject();

    /// The natural size. The answer is kept until `invalidate`.
    [[nodiscard]] virtual Size measure() const { return {}; }
    /// Fits the object's parts to its size. Runs before the next frame after a resize or `invalidate`.
    virtual void arrange() {}
    /// To be called when something that `measure` or `arrange` reads has changed.
    void invalidate();

    /// Run each time the object joins or leaves the stage; on joining, after the theme has styled it.
    virtual void addedToStage() {}
    virtual void removedFromStage() {}
    /// Runs once, on disposal: the place to stop sounds and to let go of shared state.
    virtual void disposed() {}

    [[nodiscard]] const std::optional<double>& explicitWidth() const { return _width; }
    [[nodiscard]] const std::optional<double>& explicitHeight() const { return _height; }

private:
    friend class Sprite;
    friend class Stage;
    friend class ScreenNavigator;
    template <typename>
    friend class Weak;

    /// The first half of disposing: the object is still drawn, but no longer hears or does anything.
    virtual void silence();
    virtual void setOnStage(bool onStage);
    void requestArrange();
    void arrangeIfNeeded();
    void validateAncestors() const;
    void applyTransform();
    void tellParent();

    std::unique_ptr<DisplayItem> _item;
    Sprite* _parent = nullptr;
    std::string _name;
    Point _position;
    std::optional<double> _width;
    std::optional<double> _height;
    mutable std::optional<Size> _naturalSize;
    double _rotation = 0;
    Point _scale{1, 1};
    Point _transformOrigin{0.5, 0.5};
    bool _visible = true;
    bool _includeInLayout = true;
    bool _onStage = false;
    bool _needsArrange = true;
    bool _arranging = false;
    Signal<const Touch&> _touched;
    /// What `Weak` watches; dropped on disposal.
    std::shared_ptr<const void> _presence;
};

/// A pointer to a display object that becomes null when the object is disposed.
template <typename T>
class Weak {
public:
    Weak() = default;
    Weak(T& object) : _object(&object), _presence(static_cast<const DisplayObject&>(object)._presence) {}

    [[nodiscard]] T* get() const { return _presence.expired() ? nullptr : _object; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

    /// Disposes the object if it is still there.
    void dispose() const {
        if (T* object = get())
            object->dispose();
    }

private:
    T* _object = nullptr;
    std::weak_ptr<const void> _presence;
};

} // namespace fretzel
