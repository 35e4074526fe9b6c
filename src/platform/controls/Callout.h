#pragma once

#include "platform/controls/Control.h"
#include "platform/display/Image.h"

#include <array>

namespace fretzel {

/// A bubble in the pop-up layer that points at another object, its origin. It stays inside the stage and
/// goes when its origin is disposed. Close it with `dispose`; keep it in a `Weak`.
class Callout : public Control {
public:
    /// An edge of the callout, or the side of the origin on which the callout stands.
    enum class Side { Top, Right, Bottom, Left };

    /// Shows `content` on one side of `origin`, or on the opposite one where the stage leaves no room.
    static Callout& show(std::unique_ptr<DisplayObject> content, DisplayObject& origin, Side side,
                         bool modal);

    /// The distance that callouts keep from the edges of the stage.
    static void setStagePadding(double padding);

    Callout(std::unique_ptr<DisplayObject> content, DisplayObject& origin, Side side);

    [[nodiscard]] DisplayObject& content() const { return _content; }
    void setBackground(const Skin& skin) { _background.setSkin(skin); }
    /// The arrow for when `edge` faces the origin.
    void setArrow(Side edge, const Skin& skin) { change(_arrows.at(std::size_t(edge)), skin); }

    /// On by default. A touch on the origin of a callout that is not modal is left to the origin, which
    /// usually closes the callout itself. With this off the callout is a notice, which touches pass through.
    void setCloseOnTouchOutside(bool close);

protected:
    [[nodiscard]] Size measureContent() const override { return _content.size(); }
    void arrange() override;

private:
    [[nodiscard]] const Skin& arrowFacing(Side side) const;
    [[nodiscard]] Rect placeOn(Side side, const Rect& origin) const;
    void handleTouch(Point point);

    Image& _background;
    Image& _arrow;
    DisplayObject& _content;
    Weak<DisplayObject> _origin;
    Side _side;
    std::array<Skin, 4> _arrows;
    bool _modal = false;
    bool _closeOnTouchOutside = true;
};

} // namespace fretzel
