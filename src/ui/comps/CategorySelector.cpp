/*
 * Builds the market's category bar and keeps its tabs, the market screen and the analytics in
 * step. The constructor fills a scrolling part and a fixed part through addTab, then selects the
 * initial tab. A tap and that first selection both go through selectCatIndex, which tells the
 * screen, marks the chosen tab and remembers the index. Tab indices follow the order of the
 * category list across both parts, so _catItems can be indexed like that list.
 */
#include "ui/comps/CategorySelector.h"

#include "context/AppContext.h"
#include "platform/controls/ScrollContainer.h"
#include "ui/comps/CategorySelectorItem.h"
#include "ui/screens/MarketScreen.h"
#include "ui/theme/IAppAssets.h"
#include "utils/FZAnalytics.h"

#include <cmath>

namespace fretzel {
namespace {

// Fractions of the bar's width.
constexpr double SCROLLING_WIDTH = 0.58;
constexpr double MAX_NAME_WIDTH = 0.3;
constexpr double END_MARGIN = 0.006;

} // namespace

std::optional<std::size_t> CategorySelector::initialIndex(std::size_t count) {
    // An index that is out of range falls back to the first tab: with 3 categories, both -1 and 5
    // give 0. The sign is tested before the cast, which would turn -1 into a huge number.
    if (count == 0)
        return std::nullopt;
    const int selected = AppContext::selectedCategory();
    return selected >= 0 && std::size_t(selected) < count ? std::size_t(selected) : 0;
}

CategorySelector::CategorySelector(double w, double h, const std::vector<Category>& catagories,
                                   MarketScreen& ownerScreen)
    : _owner_screen(ownerScreen) {
    setSize(w, h);
    add<Image>(AppContext::appAssets()->marketMainRibbon()).setSize(w, h);

    // Cut to a whole unit so that both parts share one edge: a bar 1000 wide gives 580 to the
    // scrolling part and 420 to the fixed one.
    const double split = std::floor(w * SCROLLING_WIDTH);
    auto& leftCont = add<ScrollContainer>(Layout::row(Align::Start, Align::Start));
    // It clips its tabs, so it reaches as far down as their arrows do.
    leftCont.setSize(split,
                     h + Skin::picture(AppContext::appAssets()->marketArrowRibbon()).naturalSize.height);
    leftCont.setPadding({.left = std::round(w * END_MARGIN)});
    leftCont.scrollStart.connect(this, [this] { _isScrolling = true; });
    leftCont.scrollComplete.connect(this, [this] { _isScrolling = false; });
    auto& rightCont = add<Container>(Layout::row(Align::End, Align::Start));
    rightCont.setBounds({split, 0, w - split, h});
    rightCont.setPadding({.right = std::round(w * END_MARGIN)});

    for (const Category& category : catagories)
        addTab(category.isPersonal() ? rightCont : leftCont, category);

    if (const auto index = initialIndex(catagories.size())) {
        // Needs all tabs in place, because it looks the index up in _catItems and updates the
        // whole row.
        selectCatIndex(*index);
        if (!catagories[*index].isPersonal())
            leftCont.setScrollPosition(_catItems[*index]->bounds().right() - split);
    }
}

void CategorySelector::addTab(Sprite& part, const Category& category) {
    auto& tab = part.add<CategorySelectorItem>(width() * MAX_NAME_WIDTH, height(), category.name());
    // Read before the push, so the first tab gets 0.
    const std::size_t index = _catItems.size();
    _catItems.push_back(&tab);
    tab.setName(std::to_string(index));
    if (category.categoryId() == Category::MY_PROGRESS)
        tab.addNotification(std::to_string(category.courseCount()));
    // The context's selected category will not do here: offering a course changes it behind the bar's back.
    tab.onTap(this, [this, index] {
        if (!_isScrolling && index != _selectedCategory)
            selectCatIndex(index);
    });
}

void CategorySelector::selectCatIndex(std::size_t index) {
    _owner_screen.selectCategory(index);
    const CategorySelectorItem* chosen = _catItems.at(index);
    for (CategorySelectorItem* tab : _catItems)
        tab->select(tab == chosen);

    // There is no previous tab during construction, so the initial selection is not tracked.
    // Neither is a change between tabs whose names are equal.
    const auto previous = std::exchange(_selectedCategory, index);
    if (previous && _catItems[*previous]->catName() != chosen->catName())
        AppContext::analytics().track("Change category", {{"platform", AppContext::platform()},
                                                          {"from", _catItems[*previous]->catName()},
                                                          {"to", chosen->catName()}});
}

} // namespace fretzel
