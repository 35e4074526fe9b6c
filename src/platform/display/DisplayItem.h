#pragma once

#include "platform/display/Tile.h"
#include "platform/display/Touch.h"

#include <QQuickItem>

#include <functional>
#include <optional>

namespace fretzel {

/// The scene-graph item of a display object. It draws a colour or tiles, and reports touches.
/// For the platform layer's own source files.
class DisplayItem final : public QQuickItem {
public:
    /// Fills the item's rectangle.
    void setFill(std::optional<Color> fill);
    [[nodiscard]] const Tiles& tiles() const { return _tiles; }
    /// The tiles, to be changed; they are drawn afresh in the next frame.
    Tiles& editTiles();

    /// `origin` is in fractions of the item's size.
    void setTransform(double degrees, Point scale, Point origin);

    void setTouchHandler(std::function<void(const Touch&)> handler);
    void setMinTouchSize(Size size) { _minTouchSize = size; }
    /// Keeps touches, the wheel and the pointer's shape from reaching what lies beneath.
    void blockTouches();

    [[nodiscard]] bool contains(const QPointF& point) const override;

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void wheelEvent(QWheelEvent* event) override;

private:
    class Transform;

    void repaint();
    void report(Touch::Phase phase, QPointF position);

    std::optional<Color> _fill;
    Tiles _tiles;
    Transform* _transform = nullptr; // A child of this item in Qt's ownership.
    std::function<void(const Touch&)> _touchHandler;
    Size _minTouchSize;
    bool _pressed = false;
    bool _blocksWheel = false;
};

} // namespace fretzel
