#include "platform/display/DisplayItem.h"

#include "platform/display/TexturePage.h"
#include "platform/runtime/QtGeometry.h"

#include <QCursor>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QSGRendererInterface>

namespace fretzel {
namespace {

QMatrix4x4 turnAbout(QPointF origin, double degrees, Point scale = {1, 1}) {
    QTransform transform;
    transform.translate(origin.x(), origin.y()).rotate(degrees).scale(scale.x, scale.y);
    return QMatrix4x4(transform.translate(-origin.x(), -origin.y()));
}

bool isPixelForPixel(const Tile& tile, double pixelsPerUnit) {
    return tile.rotation == 0 &&
           toQt(tile.area).size() * pixelsPerUnit == toQt(tile.texture->region()).size();
}

/// Draws one tile, and keeps its texture alive for as long as it does.
class TileNode final : public QSGTransformNode {
public:
    TileNode(const Tile& tile, QQuickWindow& window, double pixelsPerUnit)
        : _image(window.createImageNode()) {
        show(tile, window, pixelsPerUnit);
        appendChildNode(_image); // Only now: an image node without a texture must not be attached.
    }

    /// Answers whether the tile lies elsewhere than the one that the node showed before.
    bool show(const Tile& tile, QQuickWindow& window, double pixelsPerUnit) {
        const auto& texture = tile.texture->page()->uploaded(window);
        if (texture != _texture) {
            _image->setTexture(texture.get());
            _texture = texture;
        }
        // Grounds cover most of the window, and without a graphics card smoothing doubles their cost.
        const bool isPlainCopy = !texture->hasAlphaChannel() && isPixelForPixel(tile, pixelsPerUnit);
        _image->setFiltering(isPlainCopy ? QSGTexture::Nearest : QSGTexture::Linear);
        _image->setSourceRect(toQt(tile.texture->region()));
        const QRectF area = toQt(tile.area);
        const bool moved = area != _image->rect();
        _image->setRect(area);

        const QMatrix4x4 turn =
            tile.rotation == 0 ? QMatrix4x4() : turnAbout(toQt(tile.pivot), tile.rotation);
        if (turn == matrix())
            return moved;
        setMatrix(turn);
        return true;
    }

private:
    QSGImageNode* _image; // A child of this node in Qt's ownership.
    std::shared_ptr<QSGTexture> _texture;
};

/// Qt's software renderer paints only what has changed, and misses the old place of a node that moves where
/// an opaque picture covers it whole: the node would go on showing there. It paints over the place of a node
/// that is taken out, so a moved node is taken out and put back where it was among its siblings.
void putBack(QSGNode& root, QSGNode& child) {
    QSGNode* before = child.previousSibling();
    root.removeChildNode(&child);
    before ? root.insertChildNodeAfter(&child, before) : root.prependChildNode(&child);
}

/// Makes the children of `root` draw `tiles`, reusing the nodes that it has.
void showTiles(QSGNode& root, const Tiles& tiles, QQuickWindow& window, double pixelsPerUnit) {
    const bool isSoftware = window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    QSGNode* next = root.firstChild();
    for (const Tile& tile : tiles) {
        if (!tile.texture || !(tile.area.width > 0 && tile.area.height > 0))
            continue;
        if (next) {
            QSGNode& node = *std::exchange(next, next->nextSibling());
            if (static_cast<TileNode&>(node).show(tile, window, pixelsPerUnit) && isSoftware)
                putBack(root, node);
        } else {
            root.appendChildNode(new TileNode(tile, window, pixelsPerUnit));
        }
    }
    while (next)
        delete std::exchange(next, next->nextSibling());
}

} // namespace

class DisplayItem::Transform final : public QQuickTransform {
public:
    explicit Transform(DisplayItem& item) : QQuickTransform(&item), _item(item) { appendToItem(&item); }

    void set(double degrees, Point scale, Point origin) {
        _degrees = degrees;
        _scale = scale;
        _origin = origin;
        update();
    }

    void applyTo(QMatrix4x4* matrix) const override {
        *matrix *= turnAbout({_origin.x * _item.width(), _origin.y * _item.height()}, _degrees, _scale);
    }

    using QQuickTransform::update;

private:
    const DisplayItem& _item;
    double _degrees = 0;
    Point _scale;
    Point _origin;
};

void DisplayItem::setFill(std::optional<Color> fill) {
    if (std::exchange(_fill, fill) != fill)
        repaint();
}

Tiles& DisplayItem::editTiles() {
    repaint();
    return _tiles;
}

void DisplayItem::setTransform(double degrees, Point scale, Point origin) {
    if (!_transform)
        _transform = new Transform(*this);
    _transform->set(degrees, scale, origin);
}

void DisplayItem::setTouchHandler(std::function<void(const Touch&)> handler) {
    _touchHandler = std::move(handler);
    setAcceptedMouseButtons(Qt::LeftButton);
    setCursor(Qt::PointingHandCursor);
}

void DisplayItem::blockTouches() {
    _blocksWheel = true;
    setAcceptedMouseButtons(Qt::LeftButton);
    setCursor(Qt::ArrowCursor);
}

bool DisplayItem::contains(const QPointF& point) const {
    const double reachX = std::max(0.0, _minTouchSize.width - width()) / 2;
    const double reachY = std::max(0.0, _minTouchSize.height - height()) / 2;
    return width() > 0 && height() > 0 &&
           fromQt(boundingRect().adjusted(-reachX, -reachY, reachX, reachY)).contains(fromQt(point));
}

QSGNode* DisplayItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    const bool wasFill = node && node->type() == QSGNode::GeometryNodeType;
    if (node && wasFill != _fill.has_value())
        delete std::exchange(node, nullptr);

    if (_fill) {
        auto* rectangle = node ? static_cast<QSGRectangleNode*>(node) : window()->createRectangleNode();
        rectangle->setColor(toQtColor(*_fill));
        rectangle->setRect(boundingRect());
        return rectangle;
    }
    // Under a plain node the software renderer would forget the place, clip and alpha of tiles added later.
    QSGNode* root = node ? node : new QSGTransformNode;
    const double pixelsPerUnit = mapRectToScene({0, 0, 1, 1}).width() * window()->effectiveDevicePixelRatio();
    showTiles(*root, _tiles, *window(), pixelsPerUnit);
    return root;
}

void DisplayItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() == before.size())
        return;
    if (_fill)
        repaint();
    if (_transform)
        _transform->update();
}

void DisplayItem::mousePressEvent(QMouseEvent* event) {
    _pressed = true;
    report(Touch::Phase::Began, event->position());
}

void DisplayItem::mouseMoveEvent(QMouseEvent* event) {
    if (_pressed)
        report(Touch::Phase::Moved, event->position());
}

void DisplayItem::mouseReleaseEvent(QMouseEvent* event) {
    if (std::exchange(_pressed, false))
        report(Touch::Phase::Ended, event->position());
}

void DisplayItem::mouseUngrabEvent() {
    if (std::exchange(_pressed, false))
        report(Touch::Phase::Cancelled, {});
}

void DisplayItem::wheelEvent(QWheelEvent* event) {
    event->setAccepted(_blocksWheel);
}

void DisplayItem::repaint() {
    setFlag(ItemHasContents);
    update();
}

void DisplayItem::report(Touch::Phase phase, QPointF position) {
    if (_touchHandler)
        _touchHandler({phase, fromQt(position), phase != Touch::Phase::Cancelled && contains(position)});
}

} // namespace fretzel
