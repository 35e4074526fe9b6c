/*
 * Lays out its children in a row or a column, over an optional background. `measureContent` adds
 * up the same children that `arrange` later places, so both must skip those that are not laid out.
 * Without a layout the children keep the positions they have.
 */
#include "platform/controls/Container.h"

#include "platform/display/DisplayItem.h"

namespace fretzel {

Container::Container(std::optional<Layout> layout) : _layout(layout) {}

Container::~Container() = default;

// The layout is invalidated up front because the caller may change it through the reference. A
// container without a layout throws here.
Layout& Container::layout() {
    invalidate();
    return _layout.value();
}

void Container::setBackground(const Skin& skin) {
    if (!_background) {
        _background = std::make_unique<Image>();
        // The background is attached to the item directly and not added as a child, so it takes no
        // place in the row. Its z of -1 puts it behind the children.
        _background->item().setParentItem(&item());
        _background->item().setZ(-1);
    }
    _background->setSkin(skin);
    invalidate();
}

Size Container::measureContent() const {
    if (!_layout)
        return Control::measureContent();

    const bool horizontal = _layout->direction == Direction::Horizontal;
    double length = 0;
    double thickness = 0;
    double gap = 0;
    for (const auto& child : children()) {
        if (!child->isLaidOut())
            continue;
        // The exchange yields 0 for the first child and the gap for later ones, so widths of 50
        // and 30 with a gap of 10 give 90.
        length += std::exchange(gap, _layout->gap) + (horizontal ? child->width() : child->height());
        thickness = std::max(thickness, horizontal ? child->height() : child->width());
    }
    return horizontal ? Size{length, thickness} : Size{thickness, length};
}

void Container::arrange() {
    if (_background) {
        _background->setSize(width(), height());
        // Validated by hand, since the background is not among the children.
        _background->validate();
    }
    if (!_layout)
        return;

    const auto [direction, horizontalAlign, verticalAlign, gap] = *_layout;
    const Rect area = padding().inside(layoutSize());
    const Size content = measureContent();
    // The children are aligned as one block along the direction of the layout, but each by itself
    // across it, so only one of these two starts is used.
    double x = area.x + alignedStart(horizontalAlign, content.width, area.width);
    double y = area.y + alignedStart(verticalAlign, content.height, area.height);
    for (const auto& child : children()) {
        if (!child->isLaidOut())
            continue;
        if (direction == Direction::Horizontal) {
            child->setPosition(x, area.y + alignedStart(verticalAlign, child->height(), area.height));
            x += child->width() + gap;
        } else {
            child->setPosition(area.x + alignedStart(horizontalAlign, child->width(), area.width), y);
            y += child->height() + gap;
        }
    }
}

} // namespace fretzel
