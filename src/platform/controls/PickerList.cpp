/*
 * Opens a fresh list of rows at each press of the button and takes the choice from the row that is
 * pressed. open fills the list, shows it and keeps a weak hold on it as the popup; pick disposes
 * that popup and, if the choice is new, relabels the button and sends the signal.
 */
#include "platform/controls/PickerList.h"

#include "platform/controls/Callout.h"
#include "platform/controls/ListRow.h"
#include "platform/controls/PopupLayer.h"
#include "platform/display/Stage.h"

namespace fretzel {

// The items are declared before the button and so are filled when its text is read from them; an
// index beyond them throws.
PickerList::PickerList(std::vector<std::string> items, std::optional<std::size_t> selectedIndex)
    : _items(std::move(items)),
      _selectedIndex(selectedIndex),
      _button(add<Button>(selectedIndex ? _items.at(*selectedIndex) : "", BUTTON_STYLE)) {
    _button.triggered.connect(this, [this] { open(); });
}

void PickerList::open() {
    auto made = std::make_unique<List>();
    List& list = *made;
    if (_listLook.prepare)
        _listLook.prepare(list);
    for (std::size_t index = 0; index < _items.size(); ++index) {
        auto& row = list.add<ListRow>(_items[index], _listLook.rowStyleName);
        // Without a selection this is false for each row.
        row.setSelected(index == _selectedIndex);
        row.triggered.connect(this, [this, index] { pick(index); });
    }

    if (_listLook.asCallout) {
        _popup = Callout::show(std::move(made), *this, Callout::Side::Bottom, true);
    } else {
        // On a stage of 800 by 600 with a margin of 20, the list is 560 wide and at most 560 high.
        list.setWidth(std::min(stageWidth(), stageHeight()) - 2 * _listLook.margin);
        list.setMaxHeight(stageHeight() - 2 * _listLook.margin);
        list.blockTouches();
        _popup = PopupLayer::show(std::move(made),
                                  {.onOverlayTouched = [shown = Weak(list)] { shown.dispose(); }});
    }

    // The rows have their look, and so their widths, only now that they are on the stage.
    const double rowWidth = list.padding().inside(list.size()).width;
    for (ListRow* row : list.descendants<ListRow>())
        row->setWidth(rowWidth);
}

void PickerList::pick(std::size_t index) {
    _popup.dispose();
    if (std::exchange(_selectedIndex, index) == index)
        return;
    _button.setLabel(_items[index]);
    changed.dispatch(index);
}

} // namespace fretzel
