#pragma once

#include "model/Category.h"
#include "platform/controls/ScrollContainer.h"
#include "ui/comps/LevelSelector.h"
#include "ui/renderers/CourseLayout.h"

namespace fretzel {

class MarketScreen;

/// The course grid of one category: a section of tiles for each level that has courses, or one column of
/// progress tiles for the user's own category.
class CategoryItemBlock final : public ScrollContainer {
public:
    CategoryItemBlock(MarketScreen& marketScreen, double h, Category data);

    [[nodiscard]] const Category& data() const { return _data; }
    [[nodiscard]] bool isProgressCategory() const { return _data.categoryId() == Category::MY_PROGRESS; }

    /// Fills the grid: at once from the category cache, or else when the server has answered.
    void draw();

    [[nodiscard]] const std::string& selectedLevel() const { return _selectedLevel; }
    /// Shows the section of one level label, or all of them, from easy to hard, for `LevelSelector::ALL`.
    void selectLevel(const std::string& label);
    /// The labels that have a section.
    [[nodiscard]] LevelSelector::Labels getAcviteLevels() const;

    /// The courses have arrived, and with them the active levels.
    Signal<> built;

private:
    struct Section {
        LevelLabel label;
        Container* view;
    };

    void loadCoursesCallback(const Json& answer);
    void build(const Json& answer);
    void addAsList(const CourseLayout::Courses& courses);
    void addAsTiles(const CourseLayout::Bucket& bucket);
    void addHeader(Container& section, const std::string& name) const;
    void addRow(Container& section, const UserCourses& row) const;

    MarketScreen& _marketScreen;
    const Category _data;
    const CourseLayout::TileSizes _tiles;
    std::string _selectedLevel = LevelSelector::ALL;
    /// By ascending level.
    std::vector<Section> _lvlConts;
    Weak<DisplayObject> _busyIndicator;
};

} // namespace fretzel
