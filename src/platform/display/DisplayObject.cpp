/*
 * Keeps each object's place, size and drawing state in step with its scene-graph item, and puts
 * layout off until it is needed. A change of size or content drops the kept natural size, marks
 * the object for arranging and, through `tellParent`, can climb to ancestors whose own layout
 * depends on it. The mark is handed to the stage while the object is on it, and `arrangeIfNeeded`
 * clears it, also when a getter needs settled values. Disposal silences the object first and
 * leaves the freeing for later.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/DisplayItem.h"
#include "platform/display/Stage.h"
#include "platform/runtime/QtGeometry.h"

namespace fretzel {
namespace {

/// Far beyond any screen, and still safe for the renderers to turn into whole numbers.
constexpr double MAX_COORDINATE = 1e6;

// `std::clamp` would let NaN through, since its comparisons all fail, so NaN becomes 0 first. With
// `least` 0, -5 gives 0; infinity gives `MAX_COORDINATE`.
double bounded(double value, double least) {
    return std::isnan(value) ? 0 : std::clamp(value, least, MAX_COORDINATE);
}

} // namespace

// The `char` holds no data. Only its lifetime counts, as `Weak` asks whether it has expired.
DisplayObject::DisplayObject()
    : _item(std::make_unique<DisplayItem>()), _presence(std::make_shared<char>()) {}

DisplayObject::~DisplayObject() {
    retire();
}

// An object without a parent is only silenced, and whoever holds its `unique_ptr` still has to
// free it.
void DisplayObject::dispose() {
    silence();
    if (_parent)
        Stage::current().freeLater(_parent->removeChild(*this));
}

void DisplayObject::bringToFront() {
    if (_parent)
        _parent->setChildIndex(*this, _parent->numChildren() - 1);
}

void DisplayObject::sendToBack() {
    if (_parent)
        _parent->setChildIndex(*this, 0);
}

// A pending arrangement of the parent may move this object, so it runs first. While the parent is
// arranging, that call returns at once and the stored place is read.
Point DisplayObject::position() const {
    if (_parent)
        _parent->arrangeIfNeeded();
    return _position;
}

void DisplayObject::setPosition(double x, double y) {
    const Point position{bounded(x, -MAX_COORDINATE), bounded(y, -MAX_COORDINATE)};
    if (std::exchange(_position, position) == position)
        return;
    _item->setPosition(toQt(position));
    tellParent();
}

void DisplayObject::centerOn(Point point) {
    setPosition(point.x - width() / 2, point.y - height() / 2);
}

Size DisplayObject::naturalSize() const {
    if (!_naturalSize)
        _naturalSize = measure();
    return *_naturalSize;
}

void DisplayObject::setSize(std::optional<double> width, std::optional<double> height) {
    // Both sides are bounded before the comparison, so asking for -5 on a side already set to 0
    // counts as no change.
    for (auto* side : {&width, &height})
        if (*side)
            *side = bounded(**side, 0);
    if (width == _width && height == _height)
        return;
    _width = width;
    _height = height;
    // `measure` can read the explicit sides, so its kept answer may no longer hold.
    _naturalSize.reset();
    requestArrange();
    tellParent();
}

void DisplayObject::setBounds(const Rect& bounds) {
    setPosition(bounds.x, bounds.y);
    setSize(bounds.width, bounds.height);
}

Rect DisplayObject::stageBounds() const {
    validateAncestors();
    return fromQt(_item->mapRectToItem(&Stage::current().item(), {0, 0, width(), height()}));
}

void DisplayObject::setRotation(double degrees) {
    _rotation = degrees;
    applyTransform();
}

void DisplayObject::setScale(double x, double y) {
    _scale = {x, y};
    applyTransform();
}

void DisplayObject::setTransformOrigin(Point origin) {
    _transformOrigin = origin;
    applyTransform();
}

double DisplayObject::alpha() const {
    return _item->opacity();
}

void DisplayObject::setAlpha(double alpha) {
    _item->setOpacity(alpha);
}

void DisplayObject::setVisible(bool visible) {
    if (std::exchange(_visible, visible) == visible)
        return;
    _item->setVisible(visible);
    tellParent();
}

// Qt's `isVisible` takes the ancestors into account, while `_visible` holds only this object's own
// setting.
bool DisplayObject::isShown() const {
    return _onStage && _item->isVisible();
}

void DisplayObject::setIncludeInLayout(bool include) {
    _includeInLayout = include;
    tellParent();
}

// Each call gives the item an equivalent handler, and all listeners share `_touched`. The item
// lives on until the object is freed, hence the check for disposal.
void DisplayObject::onTouch(OwnerRef owner, std::function<void(const Touch&)> handler) {
    _touched.connect(std::move(owner), std::move(handler));
    _item->setTouchHandler([this](const Touch& touch) {
        if (!isDisposed())
            _touched.dispatch(touch);
    });
}

void DisplayObject::onTap(OwnerRef owner, std::function<void()> handler) {
    onTouch(std::move(owner), [handler = std::move(handler)](const Touch& touch) {
        if (touch.phase == Touch::Phase::Ended && touch.inside)
            handler();
    });
}

void DisplayObject::blockTouches() {
    _item->blockTouches();
}

void DisplayObject::setTouchable(bool touchable) {
    _item->setEnabled(touchable);
}

void DisplayObject::setMinTouchSize(double width, double height) {
    _item->setMinTouchSize({width, height});
}

void DisplayObject::invalidate() {
    _naturalSize.reset();
    requestArrange();
    // With both sides set, a new natural size cannot alter the room this object takes, so the news
    // stops here.
    if (!_width || !_height)
        tellParent();
}

void DisplayObject::silence() {
    if (!_presence)
        return;
    // Dropped first, so that `Weak` pointers already read null and a second `dispose` from a
    // `disposing` handler returns early. `retire` comes last because the object's own callbacks
    // must still hear the signal.
    _presence.reset();
    disposing.dispatch();
    disposed();
    retire();
}

void DisplayObject::setOnStage(bool onStage) {
    if (std::exchange(_onStage, onStage) == onStage)
        return;
    if (!onStage) {
        removedFromStage();
        return;
    }
    Stage& stage = Stage::current();
    // `requestArrange` hands nothing to the stage while the object is off it, so a mark set
    // earlier, or the initial one, is passed on now.
    if (_needsArrange)
        stage.arrangeLater(*this);
    stage.objectAdded.dispatch(*this);
    addedToStage();
}

void DisplayObject::requestArrange() {
    if (!std::exchange(_needsArrange, true) && _onStage)
        Stage::current().arrangeLater(*this);
}

void DisplayObject::arrangeIfNeeded() {
    if (!_needsArrange || _arranging)
        return;
    // Stops re-entry and keeps children from reporting changes that this object makes to them.
    // `_needsArrange` stays set until the end, so a request made inside `arrange` is not queued
    // again.
    _arranging = true;
    _item->setSize({width(), height()});
    arrange();
    _arranging = false;
    _needsArrange = false;
}

// Works from the root down, because arranging a parent can resize or move its children.
void DisplayObject::validateAncestors() const {
    if (_parent)
        _parent->validateAncestors();
    // Arranging only brings the parts in line with what has been set, so it counts as reading.
    const_cast<DisplayObject*>(this)->arrangeIfNeeded();
}

void DisplayObject::applyTransform() {
    _item->setTransform(_rotation, _scale, _transformOrigin);
}

void DisplayObject::tellParent() {
    if (_parent && !_parent->_arranging)
        _parent->invalidate();
}

} // namespace fretzel
