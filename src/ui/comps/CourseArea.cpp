/*
 * Switches the market between category grids, which it keeps in a map by category index. show
 * retires the current grid, then either builds one through showNew or brings one back through
 * showKept; both set _curCategoryBlock. The grids also drive MarketScreen::isScrolling, which all
 * of them share, and the current one supplies the screen's active buttons.
 */
#include "ui/comps/CourseArea.h"

#include "platform/display/Stage.h"
#include "ui/renderers/CategoryItemBlock.h"
#include "ui/screens/MarketScreen.h"

namespace fretzel {
namespace {

constexpr Seconds FADE_TIME{0.2};

/// Takes over from a fade that is still under way.
Tween& fade(DisplayObject& block, double alpha) {
    AnimationClock& clock = Stage::current().animations();
    // Without this, a grid brought back during its fade-out would still be hidden when that older
    // fade ended.
    clock.removeTweens(block);
    return clock.tween(block, FADE_TIME).alpha(alpha);
}

} // namespace

CategoryItemBlock& CourseArea::show(const Category& category) {
    const auto kept = _categoryBlocks.find(category.index());
    if (kept != _categoryBlocks.end() && kept->second == _curCategoryBlock)
        return *_curCategoryBlock;

    if (CategoryItemBlock* previous = _curCategoryBlock) {
        previous->setTouchable(false);
        previous->setVisible(kept != _categoryBlocks.end());
        // Runs even for a grid hidden at once, because it leaves the alpha at 0, from where
        // showKept fades it in.
        fade(*previous, 0).onComplete(this, [previous] { previous->setVisible(false); });
    }
    if (kept == _categoryBlocks.end())
        showNew(category);
    else
        showKept(*kept->second);
    return *_curCategoryBlock;
}

void CourseArea::showNew(const Category& category) {
    auto& block = add<CategoryItemBlock>(_marketScreen, stageHeight() - y(), category);
    _categoryBlocks[category.index()] = _curCategoryBlock = &block;
    block.scrollStart.connect(this, [] { MarketScreen::isScrolling = true; });
    block.scrollComplete.connect(this, [] { MarketScreen::isScrolling = false; });
    block.built.connect(this, [this, &block] {
        // A grid may finish building after the user has moved on, and must not then replace the
        // buttons of the one on show.
        if (&block == _curCategoryBlock)
            _marketScreen.setActiveButtons(block.getAcviteLevels());
    });
    // Comes after the connections and the update of _curCategoryBlock, so a built signal sent
    // while drawing is heard and accepted.
    block.draw();
}

void CourseArea::showKept(CategoryItemBlock& block) {
    _curCategoryBlock = &block;
    block.setVisible(true);
    block.setTouchable(true);
    fade(block, 1);
}

void CourseArea::setTop(double top) {
    setY(top);
    if (_curCategoryBlock)
        _curCategoryBlock->setHeight(stageHeight() - top);
}

void CourseArea::disposed() {
    MarketScreen::isScrolling = false;
}

} // namespace fretzel
