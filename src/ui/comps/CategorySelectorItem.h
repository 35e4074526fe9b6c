#pragma once

#include "platform/controls/Label.h"
#include "platform/display/Image.h"

namespace fretzel {

/// One tab of the category bar. It is `h` high, and the arrow of the selected tab hangs below that.
class CategorySelectorItem final : public Sprite {
public:
    /// The tab hugs its name, which shrinks rather than grow wider than `w`.
    CategorySelectorItem(double w, double h, const std::string& catName);

    /// Pins a badge that reads `value` to the tab's corner.
    void addNotification(const std::string& value);
    void select(bool isSelect);
    [[nodiscard]] const std::string& catName() const { return _lbl.text(); }

private:
    [[nodiscard]] TexturePtr indicatorTexture(bool isSelected) const;

    Image& _indicator;
    Label& _lbl;
    Image& _selector;
    TexturePtr _selectedIndicator;
    TexturePtr _unselectedIndicator;
};

} // namespace fretzel
