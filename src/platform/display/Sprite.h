#pragma once

#include "platform/display/DisplayObject.h"

#include <concepts>
#include <limits>
#include <vector>

class QQuickItem;

namespace fretzel {

/// A display object that holds others, bottom to top, each where it is put.
/// Its natural size reaches from its origin to the right and bottom edges of its children.
class Sprite : public DisplayObject {
public:
    static constexpr std::size_t ON_TOP = std::numeric_limits<std::size_t>::max();

    Sprite() = default;

    /// Makes a child and puts it on top.
    template <std::derived_from<DisplayObject> T, typename... Arguments>
    T& add(Arguments&&... arguments) {
        return addChild(std::make_unique<T>(std::forward<Arguments>(arguments)...));
    }

    template <std::derived_from<DisplayObject> T>
    T& addChild(std::unique_ptr<T> child, std::size_t index = ON_TOP) {
        return childHost().attach(std::move(child), index);
    }

    /// Takes a child off the stage without disposing it.
    [[nodiscard]] std::unique_ptr<DisplayObject> removeChild(DisplayObject& child);
    void disposeChildren();
    void setChildIndex(DisplayObject& child, std::size_t index);

    [[nodiscard]] std::size_t numChildren() const { return _children.size(); }
    [[nodiscard]] DisplayObject& childAt(std::size_t index) const { return *_children.at(index); }
    [[nodiscard]] std::size_t childIndex(const DisplayObject& child) const;
    [[nodiscard]] DisplayObject* childByName(std::string_view name) const;

    /// Every descendant of type `T`, in drawing order.
    template <typename T>
    [[nodiscard]] std::vector<T*> descendants() const {
        std::vector<T*> found;
        forEachDescendant([&](DisplayObject& object) {
            if (auto* match = dynamic_cast<T*>(&object))
                found.push_back(match);
        });
        return found;
    }

    /// Cuts off whatever the children draw outside the sprite. Each clip costs a draw batch.
    void setClipContent(bool clip);

    void validate() override;

protected:
    /// Where `add` and `addChild` put children. A frame overrides it to hand them to its content area, and
    /// puts its own parts in place with `attach`.
    virtual Sprite& childHost() { return *this; }

    /// Adds a child to this very sprite.
    template <std::derived_from<DisplayObject> T>
    T& attach(std::unique_ptr<T> child, std::size_t index = ON_TOP) {
        T& added = *child;
        insert(std::move(child), index);
        return added;
    }

    [[nodiscard]] const std::vector<std::unique_ptr<DisplayObject>>& children() const { return _children; }
    [[nodiscard]] Size measure() const override;

    /// The scene-graph item under which the children's items hang.
    [[nodiscard]] virtual QQuickItem& childItemHost() const;

private:
    friend class Stage;

    void silence() override;
    void setOnStage(bool onStage) override;
    void insert(std::unique_ptr<DisplayObject> child, std::size_t index);
    void restack(std::size_t index);
    void forEachDescendant(const std::function<void(DisplayObject&)>& visit) const;
    /// The children as they are now, for loops whose steps may add or remove some.
    [[nodiscard]] std::vector<DisplayObject*> childrenSnapshot() const;

    std::vector<std::unique_ptr<DisplayObject>> _children;
};

} // namespace fretzel
