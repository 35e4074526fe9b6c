#pragma once

#include "platform/controls/ScrollContainer.h"

namespace fretzel {

/// A scrolling column of rows, of which one may be selected. The rows are its children; a row selects itself.
class List : public ScrollContainer {
public:
    List() : ScrollContainer(Layout::column(Align::Start)) {}

    [[nodiscard]] std::optional<std::size_t> selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(std::optional<std::size_t> index) {
        if (std::exchange(_selectedIndex, index) != index)
            changed.dispatch();
    }

    /// Sent when the selection has changed, also to none.
    Signal<> changed;

private:
    std::optional<std::size_t> _selectedIndex;
};

} // namespace fretzel
