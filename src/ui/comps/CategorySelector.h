#pragma once

#include "model/Category.h"
#include "platform/display/Sprite.h"

namespace fretzel {

class CategorySelectorItem;
class MarketScreen;

/// The category bar: a ribbon of tabs that scroll, with the user's own categories fixed at its right end.
class CategorySelector final : public Sprite {
public:
    /// The market's last category, or else the first; none when `count` is 0.
    [[nodiscard]] static std::optional<std::size_t> initialIndex(std::size_t count);

    /// Selects the initial tab, and so has the market show its category.
    CategorySelector(double w, double h, const std::vector<Category>& catagories, MarketScreen& ownerScreen);

    void selectCatIndex(std::size_t index);

private:
    void addTab(Sprite& part, const Category& category);

    MarketScreen& _owner_screen;
    std::vector<CategorySelectorItem*> _catItems;
    std::optional<std::size_t> _selectedCategory;
    bool _isScrolling = false;
};

} // namespace fretzel
