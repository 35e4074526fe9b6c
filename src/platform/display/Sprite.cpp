/*
 * Owns child objects in a vector whose order is the drawing order, and keeps their Qt Quick items
 * stacked to match. A change to the list alters the vector first, then the item tree, and then
 * calls invalidate. Disposal, validation and stage changes go down the tree over a copy of the
 * child pointers, since a child's reaction may alter the vector.
 */
#include "platform/display/Sprite.h"

#include "platform/display/DisplayItem.h"

#include <cassert>

namespace fretzel {

std::unique_ptr<DisplayObject> Sprite::removeChild(DisplayObject& child) {
    assert(child._parent == this);
    // For an object that is not in the list, childIndex gives the child count and `place` would be
    // the end, so the caller must pass a child of this sprite.
    const auto place = _children.begin() + childIndex(child);
    std::unique_ptr<DisplayObject> removed = std::move(*place);
    _children.erase(place);
    child._parent = nullptr;
    child.item().setParentItem(nullptr);
    invalidate();
    child.setOnStage(false);
    return removed;
}

void Sprite::disposeChildren() {
    for (DisplayObject* child : childrenSnapshot())
        child->dispose();
}

void Sprite::setChildIndex(DisplayObject& child, std::size_t index) {
    const auto from = _children.begin() + childIndex(child);
    std::unique_ptr<DisplayObject> moved = std::move(*from);
    _children.erase(from);
    // The index counts places after the removal: moving A of A, B, C to 2 gives B, C, A, and 5 is
    // cut to 2 as well.
    index = std::min(index, _children.size());
    _children.insert(_children.begin() + index, std::move(moved));
    restack(index);
    invalidate();
}

std::size_t Sprite::childIndex(const DisplayObject& child) const {
    return std::ranges::find(_children, &child, &std::unique_ptr<DisplayObject>::get) - _children.begin();
}

DisplayObject* Sprite::childByName(std::string_view name) const {
    const auto found = std::ranges::find(_children, name, &DisplayObject::name);
    return found == _children.end() ? nullptr : found->get();
}

void Sprite::setClipContent(bool clip) {
    item().setClip(clip);
}

void Sprite::validate() {
    DisplayObject::validate();
    for (DisplayObject* child : childrenSnapshot())
        child->validate();
}

Size Sprite::measure() const {
    Size reach;
    for (const auto& child : _children) {
        if (!child->isLaidOut())
            continue;
        reach.width = std::max(reach.width, child->_position.x + child->width());
        reach.height = std::max(reach.height, child->_position.y + child->height());
    }
    return reach;
}

QQuickItem& Sprite::childItemHost() const {
    return item();
}

void Sprite::silence() {
    if (isDisposed())
        return;
    DisplayObject::silence();
    for (DisplayObject* child : childrenSnapshot())
        child->silence();
}

void Sprite::setOnStage(bool onStage) {
    DisplayObject::setOnStage(onStage);
    // One child's reaction may take a sibling away, so the parent is checked before each call, and
    // the state is read afresh rather than taken from the argument.
    for (DisplayObject* child : childrenSnapshot())
        if (child->_parent == this)
            child->setOnStage(isOnStage());
}

void Sprite::insert(std::unique_ptr<DisplayObject> child, std::size_t index) {
    DisplayObject& added = *child;
    index = std::min(index, _children.size());
    _children.insert(_children.begin() + index, std::move(child));
    added._parent = this;
    added.item().setParentItem(&childItemHost());
    // setParentItem has put the new item above its siblings, which suits the last child; a lower
    // place needs restacking.
    if (index + 1 < _children.size())
        restack(index);
    invalidate();
    if (isDisposed())
        added.silence();
    else
        added.setOnStage(isOnStage());
}

void Sprite::restack(std::size_t index) {
    QQuickItem& moved = _children[index]->item();
    if (index + 1 < _children.size())
        moved.stackBefore(&_children[index + 1]->item());
    else if (index > 0)
        moved.stackAfter(&_children[index - 1]->item());
}

// Visits a parent before its children and runs over the live vectors, so `visit` must not add or
// remove any.
void Sprite::forEachDescendant(const std::function<void(DisplayObject&)>& visit) const {
    for (const auto& child : _children) {
        visit(*child);
        if (const auto* sprite = dynamic_cast<const Sprite*>(child.get()))
            sprite->forEachDescendant(visit);
    }
}

std::vector<DisplayObject*> Sprite::childrenSnapshot() const {
    std::vector<DisplayObject*> snapshot;
    snapshot.reserve(_children.size());
    for (const auto& child : _children)
        snapshot.push_back(child.get());
    return snapshot;
}

} // namespace fretzel
