/*
 * Hosts its children in a Qt Quick Flickable and leaves the scroll position to that item alone.
 * Flicks, the wheel and setScrollPosition all move the same property, whose change signal
 * refreshes the scroll bar. arrange gives the item its size and that of its content, and pulls the
 * position back when the content has become too short for it.
 */
#include "platform/controls/ScrollContainer.h"

#include "platform/display/DisplayItem.h"
#include "platform/display/Stage.h"
#include "platform/display/StageWindow.h"

namespace fretzel {
namespace {

const QByteArray FLICKABLE =
    "Flickable { clip: true; pixelAligned: true; boundsBehavior: Flickable.StopAtBounds }";

/// Stage units for each unit of the wheel, of which a notch has 120.
constexpr double WHEEL_SPEED = 0.75;

} // namespace

/// Scrolls by whichever wheel is turned, in even steps. Qt's own handling knows only the wheel of the
/// container's direction, which most mice lack for a row.
class ScrollContainer::WheelFilter final : public QObject {
public:
    explicit WheelFilter(ScrollContainer& container) : QObject(&container._flickable), _container(container) {
        container._flickable.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Wheel)
            return false;
        const QPoint turn = static_cast<QWheelEvent*>(event)->angleDelta();
        // A notch of 120 moves the content by 90 units, and a positive turn leads towards the
        // start. The vertical wheel wins when both have turned.
        _container.setScrollPosition(_container.scrollPosition() -
                                     (turn.y() ? turn.y() : turn.x()) * WHEEL_SPEED);
        // Accepting the event and answering true keeps the flickable from scrolling by it a second
        // time.
        event->accept();
        return true;
    }

private:
    ScrollContainer& _container;
};

ScrollContainer::ScrollContainer(const Layout& layout)
    : Container(layout),
      _direction(layout.direction),
      _flickable(Stage::current().window().createItem(FLICKABLE, item())) {
    // The flickable is the filter's QObject parent and deletes it.
    new WheelFilter(*this);
    _flickable.setProperty("flickableDirection", isVertical() ? "VerticalFlick" : "HorizontalFlick");

    const OwnerRef self(this);
    connectByName(_flickable, SIGNAL(movementStarted()), self.guard([this] { scrollStart.dispatch(); }));
    connectByName(_flickable, SIGNAL(movementEnded()), self.guard([this] { scrollComplete.dispatch(); }));
    connectByName(_flickable, isVertical() ? SIGNAL(contentYChanged()) : SIGNAL(contentXChanged()),
                  self.guard([this] { updateScrollBar(); }));
}

ScrollContainer::~ScrollContainer() {
    retire(); // Qt's item may still send signals while the base classes go.
}

void ScrollContainer::setScrollBarFactory(Direction direction, const ScrollBarFactory& factory) {
    // A factory for the other direction is ignored, so a caller can offer one for each without
    // asking which way this container scrolls.
    if (direction != _direction)
        return;
    _scrollBar = factory();
    // The bar hangs on the container's own item and not on the flickable's content, so it stays in
    // place while the content moves.
    _scrollBar->item().setParentItem(&item());
    invalidate();
}

double ScrollContainer::scrollPosition() const {
    return _flickable.property(positionProperty()).toDouble();
}

double ScrollContainer::maxScrollPosition() const {
    // Not below 0, since layoutSize is at least the container's own size in the scrolling
    // direction; the clamp in setScrollPosition relies on that.
    return isVertical() ? layoutSize().height - height() : layoutSize().width - width();
}

void ScrollContainer::setScrollPosition(double position) {
    _flickable.setProperty(positionProperty(), std::clamp(position, 0.0, maxScrollPosition()));
}

void ScrollContainer::scrollIntoView(const DisplayObject& descendant) {
    const Rect view = stageBounds();
    const Rect wanted = descendant.stageBounds();
    const double toStart = isVertical() ? wanted.y - view.y : wanted.x - view.x;
    const double toEnd = isVertical() ? wanted.bottom() - view.bottom() : wanted.right() - view.right();
    // Moves no further than needed. In a view from 0 to 100, a thing from 120 to 150 scrolls by
    // 50, one that starts at -30 scrolls by -30, and one wholly in view by 0. For one from 20 to
    // 170, which is too long, the start wins and it scrolls by 20.
    setScrollPosition(scrollPosition() + std::min(toStart, std::max(toEnd, 0.0)));
}

Size ScrollContainer::measure() const {
    const Size size = Container::measure();
    return {size.width, std::min(size.height, _maxHeight)};
}

void ScrollContainer::arrange() {
    Container::arrange();
    const Size content = layoutSize();
    _flickable.setSize({width(), height()});
    _flickable.setProperty("contentWidth", content.width);
    _flickable.setProperty("contentHeight", content.height);
    // An overflow of less than one unit does not count as something to scroll; updateScrollBar
    // draws the same line.
    _flickable.setProperty("interactive", maxScrollPosition() >= 1);
    if (scrollPosition() > maxScrollPosition())
        setScrollPosition(maxScrollPosition());
    updateScrollBar();
}

Size ScrollContainer::layoutSize() const {
    // Taken from measureContent, since the height that measure answers is cut to the greatest
    // height and would hide how much there is to scroll.
    const Size content = padding().around(measureContent());
    return isVertical() ? Size{width(), std::max(height(), content.height)}
                        : Size{std::max(width(), content.width), height()};
}

QQuickItem& ScrollContainer::childItemHost() const {
    // Children go into the flickable's content item, so that they move and are clipped with it.
    return *_flickable.property("contentItem").value<QQuickItem*>();
}

void ScrollContainer::updateScrollBar() {
    if (!_scrollBar)
        return;
    const double view = isVertical() ? height() : width();
    const double content = _flickable.property(isVertical() ? "contentHeight" : "contentWidth").toDouble();
    _scrollBar->setVisible(content >= view + 1 && width() > 0 && height() > 0);
    if (!_scrollBar->visible())
        return;
    const Size bar = _scrollBar->naturalSize();
    _scrollBar->setBounds(isVertical() ? Rect{width() - bar.width, 0, bar.width, height()}
                                       : Rect{0, height() - bar.height, width(), bar.height});
    // The content is at least one unit longer than the view here, so it is not zero. A view of 400
    // on content of 1600, scrolled by 600, gives 0.375 and 0.25.
    _scrollBar->showRange(scrollPosition() / content, view / content);
    // The bar is attached by its Qt item and not added as a child, so its arrangement is brought
    // up to date here.
    _scrollBar->validate();
}

} // namespace fretzel
