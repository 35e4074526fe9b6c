// A category's grid is built in proportion to its courses: ten times as many should take about ten times as
// long. Scrolling it makes no textures.

#include "Measure.h"
#include "support/TestMarket.h"
#include "ui/renderers/CategoryItemBlock.h"
#include "ui/screens/MarketScreen.h"
#include "utils/LocalStorage.h"

namespace fretzel::bench {
namespace {

/// A grid over the market, built from the category cache with its icons in the store.
class Grid {
public:
    // The category is named after its course count, so the grids of 300 and 30 keep separate
    // entries in the one category cache. Courses 0, 10, 20 and so on are of type "F2", the others
    // "STANDARD".
    Grid(test::TestMarket& app, int courseCount)
        : _app(app), _category(Json{{"name", std::to_string(courseCount)}}) {
        Json courses;
        for (int id = 0; id < courseCount; ++id)
            courses.push_back({{"id", id},
                               {"title", "Course " + std::to_string(id)},
                               {"level", id % 6},
                               {"position", id},
                               {"type", id % 10 == 0 ? "F2" : "STANDARD"}});
        LocalStorage::addCategoryData(_category.name(), {{"courses", courses}});
        build();
        _app.settle();
    }

    void build() {
        auto& market = _app.screen<MarketScreen>();
        _block = market.add<CategoryItemBlock>(market, market.height(), _category);
        _block->draw();
        _block->validate();
    }

    // The grid that the last run left is disposed of in the untimed step, so a timed build never
    // adds to its own predecessor. The constructor has already built once, which gives the first
    // such step something to dispose of. The task holds `this`, so the grid must outlive it.
    Task building() {
        return {[this] { build(); },
                [this] {
                    _block.dispose();
                    _app.settle();
                }};
    }

    CategoryItemBlock* operator->() const { return _block.get(); }

private:
    test::TestMarket& _app;
    Category _category;
    Weak<CategoryItemBlock> _block;
};

void buildCategoryOf300(benchmark::State& state) {
    test::TestMarket app;
    app.start();
    Grid large(app, 300);
    Grid small(app, 30);
    compare(state, "x_30_courses", large.building(), small.building());
}
BENCHMARK(buildCategoryOf300)->UseManualTime()->Iterations(7)->Unit(benchmark::kMillisecond);

constexpr int SCROLL_STEPS = 50;

void scrollCategoryOf300(benchmark::State& state) {
    test::TestMarket app;
    app.start();
    const Grid grid(app, 300);
    // Textures for the first picture are made here, before the count is read, so that the counter
    // shows only what scrolling adds.
    benchmark::DoNotOptimize(app.stage->screenshot());
    const std::size_t texturesBefore = Texture::pagesMade();
    for ([[maybe_unused]] auto iteration : state) {
        // One step is a fiftieth of the way: over a range of 5000 that is 100, and the 50
        // iterations registered below end at the bottom.
        grid->setScrollPosition(grid->scrollPosition() + grid->maxScrollPosition() / SCROLL_STEPS);
        benchmark::DoNotOptimize(app.stage->screenshot());
    }
    state.counters["textures_made"] = static_cast<double>(Texture::pagesMade() - texturesBefore);
}
BENCHMARK(scrollCategoryOf300)->Iterations(SCROLL_STEPS)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace fretzel::bench
