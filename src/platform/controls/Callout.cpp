/*
 * Places a bubble beside its origin and closes it when the origin goes or a touch lands elsewhere.
 * `show` hands the callout to the pop-up layer, and `arrange` then picks the side, keeps the
 * bubble within the stage and aims the arrow. Outside touches arrive by two ways: the overlay's
 * handler, and the stage's touch signal, which is heeded only by a callout that is not modal.
 */
#include "platform/controls/Callout.h"

#include "platform/controls/PopupLayer.h"
#include "platform/controls/Screen.h"
#include "platform/display/Stage.h"

namespace fretzel {
namespace {

using Side = Callout::Side;

// Shared by all callouts. Changing it starts no new layout, so an open callout takes it up when it
// is next arranged.
double stagePadding = 0;

Side opposite(Side side) {
    // Relies on the order of `Side`, in which opposite edges lie two apart: `Left` is 3, and (3 +
    // 2) % 4 is 1, `Right`.
    return Side((int(side) + 2) % 4);
}

bool isAboveOrBelow(Side side) {
    return side == Side::Top || side == Side::Bottom;
}

/// `start`, moved so that `length` lies between `least` and `most` as far as it can.
double keptWithin(double start, double length, double least, double most) {
    // The lower bound is applied last, so it wins when the length exceeds the room. With bounds 10
    // and 790, a length of 200 starting at 700 moves to 590.
    return std::max(least, std::min(start, most - length));
}

// Only the axis on which the callout stands off from its origin is tested; an overhang along the
// other is left to `keptWithin`.
bool fitsTheStage(const Rect& place, Side side) {
    return isAboveOrBelow(side) ? place.y >= 0 && place.bottom() <= stageHeight()
                                : place.x >= 0 && place.right() <= stageWidth();
}

/// Where the object is on the stage, or will be once its screen has slid into place.
Rect restingBounds(const DisplayObject& object) {
    Rect bounds = object.stageBounds();
    // A screen's own x is taken as its slide offset, so the callout is placed for the end of the
    // slide and need not follow it.
    for (const Sprite* ancestor = object.parent(); ancestor; ancestor = ancestor->parent())
        if (dynamic_cast<const Screen*>(ancestor))
            bounds.x -= ancestor->x();
    return bounds;
}

} // namespace

Callout& Callout::show(std::unique_ptr<DisplayObject> content, DisplayObject& origin, Side side, bool modal) {
    auto callout = std::make_unique<Callout>(std::move(content), origin, side);
    callout->_modal = modal;
    PopupLayer::Options options{.modal = modal, .centered = false};
    // Left to the overlay, the closing touch goes no further.
    options.onOverlayTouched = [shown = Weak(*callout)] {
        // The handler holds a weak reference because the callout may be disposed before the
        // overlay is touched.
        if (shown && shown->_closeOnTouchOutside)
            shown->dispose();
    };
    return PopupLayer::show(std::move(callout), options);
}

void Callout::setStagePadding(double padding) {
    stagePadding = padding;
}

Callout::Callout(std::unique_ptr<DisplayObject> content, DisplayObject& origin, Side side)
    : _background(add<Image>()),
      _arrow(add<Image>()),
      _content(addChild(std::move(content))),
      _origin(origin),
      _side(side) {
    blockTouches();
    origin.disposing.connect(this, [this] { dispose(); });
    Stage::current().touchBegan.connect(this, [this](Point point) { handleTouch(point); });
}

void Callout::setCloseOnTouchOutside(bool close) {
    _closeOnTouchOutside = close;
    setTouchable(close);
}

void Callout::arrange() {
    _background.setSize(width(), height());
    _content.setPosition(padding().left, padding().top);
    // The size and the content are settled by now; only the position and the arrow need an origin
    // and a stage.
    if (!_origin || !isOnStage())
        return;

    const Rect origin = restingBounds(*_origin);
    // The side changes only if the opposite one fits. When neither does, the requested side stays
    // and the bubble is pushed into the stage, where it may cover its origin.
    const bool flips =
        !fitsTheStage(placeOn(_side, origin), _side) && fitsTheStage(placeOn(opposite(_side), origin), _side);
    const Side side = flips ? opposite(_side) : _side;
    const Rect wanted = placeOn(side, origin);
    const Point place{std::round(keptWithin(wanted.x, width(), stagePadding, stageWidth() - stagePadding)),
                      std::round(keptWithin(wanted.y, height(), stagePadding, stageHeight() - stagePadding))};
    setPosition(place.x, place.y);

    // The skin is set before the size is read, because it can differ between sides.
    _arrow.setSkin(arrowFacing(side));
    const Size arrow = _arrow.size();
    // The origin's centre is converted to the callout's coordinates, so the arrow still points at
    // it after the bubble was shifted. With the centre at 50, the callout at 10 and an arrow 20
    // wide, it starts at 30.
    if (isAboveOrBelow(side))
        _arrow.setPosition(keptWithin(origin.center().x - place.x - arrow.width / 2, arrow.width, 0, width()),
                           side == Side::Top ? height() : -arrow.height);
    else
        _arrow.setPosition(
            side == Side::Left ? width() : -arrow.width,
            keptWithin(origin.center().y - place.y - arrow.height / 2, arrow.height, 0, height()));
}

// A callout above its origin touches it with its bottom edge, so the arrow is looked up by the
// opposite side.
const Skin& Callout::arrowFacing(Side side) const {
    return _arrows.at(std::size_t(opposite(side)));
}

// Centred on the origin along one axis, with room for the arrow on the other: above an origin at y
// 300, an arrow of 10 and a height of 80 give y 210.
Rect Callout::placeOn(Side side, const Rect& origin) const {
    const Size arrow = arrowFacing(side).naturalSize;
    Rect place{origin.center().x - width() / 2, origin.center().y - height() / 2, width(), height()};
    if (isAboveOrBelow(side))
        place.y = side == Side::Top ? origin.y - arrow.height - height() : origin.bottom() + arrow.height;
    else
        place.x = side == Side::Left ? origin.x - arrow.width - width() : origin.right() + arrow.width;
    return place;
}

void Callout::handleTouch(Point point) {
    if (_closeOnTouchOutside && !_modal && !stageBounds().contains(point) &&
        !(_origin && _origin->stageBounds().contains(point)))
        dispose();
}

} // namespace fretzel
