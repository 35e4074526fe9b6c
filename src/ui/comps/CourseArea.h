#pragma once

#include "model/Category.h"
#include "platform/display/Sprite.h"

#include <map>

namespace fretzel {

class CategoryItemBlock;
class MarketScreen;

/// The part of the market that shows one category's grid at a time. A grid is made when its category is first
/// shown and kept for the visit.
class CourseArea final : public Sprite {
public:
    explicit CourseArea(MarketScreen& marketScreen) : _marketScreen(marketScreen) {}

    /// A new grid takes the place of the old one at once, and a kept one fades in.
    CategoryItemBlock& show(const Category& category);
    /// Null until a category has been shown.
    [[nodiscard]] CategoryItemBlock* curCategoryBlock() const { return _curCategoryBlock; }
    /// The area, and the grid that it shows, reach from `top` to the bottom of the stage.
    void setTop(double top);

protected:
    /// A grid that goes in mid-scroll never says that it has stopped.
    void disposed() override;

private:
    void showNew(const Category& category);
    void showKept(CategoryItemBlock& block);

    MarketScreen& _marketScreen;
    /// By the category's index.
    std::map<int, CategoryItemBlock*> _categoryBlocks;
    CategoryItemBlock* _curCategoryBlock = nullptr;
};

} // namespace fretzel
