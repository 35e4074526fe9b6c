/*
 * Turns a flat list of courses into what the grid draws. sortCourses() splits the list by level,
 * mergeFeatured() then sets the order within one level, and packRows() cuts that order into rows,
 * while TileSizes gives the tiles their measures. The steps share no state, but the slot count
 * must be the same throughout for the rows to fit the width.
 */
#include "ui/renderers/CourseLayout.h"

#include "context/Constants.h"

#include <cmath>
#include <map>

namespace fretzel::CourseLayout {
namespace {

constexpr double TILE_WIDTH_PER_HEIGHT = 3.8;
constexpr double BANNER_HEIGHT_IN_TILES = 2.5;

bool isFeatured(const UserCourse& course) {
    const std::string type = course.type();
    return !type.empty() && type != Constants::COURSE_TYPE_STANDARD;
}

/// 0 for anything but a whole number.
int wholeLevel(const UserCourse& course) {
    const Json& level = JsonUtil::field(course.data(), "level");
    const bool isWhole = level.is_number() && std::trunc(level.get<double>()) == level.get<double>();
    return isWhole ? course.level() : 0;
}

/// An "F2" tile is two slots wide and two tiles high. Among standard courses it counts as one slot, since the
/// two that complete its row are stacked beside it.
int spanOf(const Courses& courses, std::size_t index, int slots) {
    const std::string type = courses[index]->type();
    if (type == UserCourse::TYPE_F1)
        return slots;
    if (type != UserCourse::TYPE_F2)
        return 1;
    const bool hasFeaturedNeighbour = (index > 0 && isFeatured(*courses[index - 1])) ||
                                      (index + 1 < courses.size() && isFeatured(*courses[index + 1]));
    // With three slots, an "F2" tile that counts as 1 leaves room for two standard courses, and
    // one that counts as 2 leaves room for one. With two slots it fills the row.
    return slots == 2 || hasFeaturedNeighbour ? 2 : 1;
}

} // namespace

std::vector<Bucket> sortCourses(const Courses& courses, std::vector<LevelLabel> labels) {
    if (labels.empty())
        labels.push_back({"all", 100});
    std::vector<Bucket> buckets;
    std::map<int, std::size_t> bucketByMaxLevel;
    for (LevelLabel& label : labels) {
        bucketByMaxLevel[label.maxLevel] = buckets.size();
        buckets.push_back({std::move(label), {}});
    }
    for (const auto& course : courses) {
        // With labels up to 3, 6 and 9, level 4 finds 6, while level 12 runs past the end and
        // steps back to 9. Stepping back needs at least one label, which the default above
        // ensures.
        const auto covering = bucketByMaxLevel.lower_bound(wholeLevel(*course));
        buckets[(covering == bucketByMaxLevel.end() ? std::prev(covering) : covering)->second]
            .courses.push_back(course);
    }
    return buckets;
}

Courses mergeFeatured(const Courses& courses, int slots) {
    Courses standard;
    Courses featured;
    for (const auto& course : courses)
        (isFeatured(*course) ? featured : standard).push_back(course);

    Courses merged;
    auto next = featured.begin();
    int slot = 0;
    for (const auto& course : standard) {
        // With three slots, an insertion moves the count from 0 to 2, for an "F2" course and the
        // standard one pushed after it, so one more standard course completes the row.
        if (slot % slots == 0 && next != featured.end() && course->position() > (*next)->position()) {
            merged.push_back(*next++);
            slot += slots - 1;
        } else {
            ++slot;
        }
        merged.push_back(course);
    }
    merged.insert(merged.end(), next, featured.end());
    return merged;
}

std::vector<UserCourses> packRows(const Courses& courses, int slots) {
    std::vector<UserCourses> rows;
    // With no room at the start, the first course opens a row, since a span is at least 1;
    // rows.back() is thus never reached while there are no rows.
    int free = 0;
    for (std::size_t index = 0; index < courses.size(); ++index) {
        const int span = spanOf(courses, index, slots);
        // Two "F2" tiles are wider than any row, whatever they count as.
        if (span > free || (courses[index]->type() == UserCourse::TYPE_F2 &&
                            rows.back().rednerType() == UserCourses::RENDER_TYPE_STACKED)) {
            rows.emplace_back();
            free = slots;
        }
        rows.back().addCourse(courses[index]);
        free -= span;
    }
    return rows;
}

Size TileSizes::standard() const {
    // A width of 1000, a gap of 5 and three slots give (1000 - 20) / 3, cut to 326, and a height
    // of 326 / 3.8, cut to 85.
    const double tileWidth = std::floor((width - (slots + 1) * gap) / slots);
    return {tileWidth, std::floor(tileWidth / TILE_WIDTH_PER_HEIGHT)};
}

Size TileSizes::of(const UserCourse& course) const {
    const Size tile = standard();
    const std::string type = course.type();
    if (type == UserCourse::TYPE_F1)
        return {slots * (tile.width + gap) - gap, std::floor(BANNER_HEIGHT_IN_TILES * tile.height + gap)};
    if (type == UserCourse::TYPE_F2)
        return {2 * tile.width + gap, 2 * tile.height + gap};
    return tile;
}

} // namespace fretzel::CourseLayout
