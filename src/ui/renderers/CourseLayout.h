#pragma once

#include "model/AppProperties.h"
#include "model/UserCourse.h"
#include "model/UserCourses.h"
#include "platform/runtime/Geometry.h"

#include <vector>

/// How a category's courses are sorted into sections and rows. A row has `slots` places for standard tiles.
namespace fretzel::CourseLayout {

using Courses = std::vector<std::shared_ptr<UserCourse>>;

struct Bucket {
    LevelLabel label;
    Courses courses;
};

/// One bucket for each label, in the labels' order, or a single one called "all" when there are no labels.
/// A course goes to the lowest label that covers its level, or else to the highest; of two labels with one
/// `maxLevel` the later is used.
[[nodiscard]] std::vector<Bucket> sortCourses(const Courses& courses, std::vector<LevelLabel> labels);

/// The standard courses in their order, with each featured course before the first row that starts with a
/// later position than its own, or else at the end.
[[nodiscard]] Courses mergeFeatured(const Courses& courses, int slots);

/// The courses in their order, in rows that are never empty.
[[nodiscard]] std::vector<UserCourses> packRows(const Courses& courses, int slots);

/// The sizes of tiles in a grid `width` wide, with `gap` between them and at both sides.
struct TileSizes {
    [[nodiscard]] Size standard() const;
    [[nodiscard]] Size of(const UserCourse& course) const;

    double width = 0;
    double gap = 0;
    int slots = 1;
};

} // namespace fretzel::CourseLayout
