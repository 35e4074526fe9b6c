#pragma once

#include "platform/controls/Container.h"
#include "platform/controls/ScrollBar.h"

namespace fretzel {

/// A container that clips its children and scrolls them one way, by drag and by wheel, when they do not fit.
class ScrollContainer : public Container {
public:
    using ScrollBarFactory = std::function<std::unique_ptr<ScrollBar>()>;

    /// Scrolls in the direction of its layout.
    explicit ScrollContainer(const Layout& layout = Layout::column());
    ~ScrollContainer() override;

    /// The factory for the way in which the container scrolls makes a bar that floats over the content.
    void setScrollBarFactory(Direction direction, const ScrollBarFactory& factory);
    /// Limits the natural height.
    void setMaxHeight(double height) { change(_maxHeight, height); }

    [[nodiscard]] double scrollPosition() const;
    [[nodiscard]] double maxScrollPosition() const;
    void setScrollPosition(double position);
    /// Scrolls no further than it takes to show all of `descendant`, or its start when it is too long for
    /// that.
    void scrollIntoView(const DisplayObject& descendant);

    /// A drag has begun to move the content, and the content has come to rest.
    Signal<> scrollStart;
    Signal<> scrollComplete;

protected:
    [[nodiscard]] Size measure() const override;
    void arrange() override;
    [[nodiscard]] Size layoutSize() const override;
    [[nodiscard]] QQuickItem& childItemHost() const override;

private:
    class WheelFilter;

    [[nodiscard]] bool isVertical() const { return _direction == Direction::Vertical; }
    [[nodiscard]] const char* positionProperty() const { return isVertical() ? "contentY" : "contentX"; }
    void updateScrollBar();

    Direction _direction;
    QQuickItem& _flickable;
    /// No child, so that it stays in place while the children move.
    std::unique_ptr<ScrollBar> _scrollBar;
    double _maxHeight = std::numeric_limits<double>::infinity();
};

} // namespace fretzel
