#pragma once

#include "platform/controls/Button.h"
#include "platform/controls/List.h"

namespace fretzel {

/// A button that shows the chosen one of several texts, and opens a list of them.
class PickerList : public Control {
public:
    static constexpr std::string_view BUTTON_STYLE = "picker-list-button";

    /// How the list opens; the theme's to set.
    struct ListLook {
        /// As a callout beside the picker, or else in the middle of the stage with `margin` around it.
        bool asCallout = false;
        double margin = 0;
        std::string rowStyleName;
        /// Runs for each list before it is shown.
        std::function<void(List&)> prepare;
    };

    explicit PickerList(std::vector<std::string> items,
                        std::optional<std::size_t> selectedIndex = std::nullopt);

    [[nodiscard]] std::optional<std::size_t> selectedIndex() const { return _selectedIndex; }
    void setListLook(ListLook look) { _listLook = std::move(look); }

    /// Sent with the index when the user has picked another item.
    Signal<std::size_t> changed;

protected:
    [[nodiscard]] Size measureContent() const override { return _button.naturalSize(); }
    void arrange() override { _button.setSize(width(), height()); }
    void disposed() override { _popup.dispose(); }

private:
    void open();
    void pick(std::size_t index);

    std::vector<std::string> _items;
    std::optional<std::size_t> _selectedIndex;
    Button& _button;
    ListLook _listLook;
    Weak<DisplayObject> _popup;
};

} // namespace fretzel
