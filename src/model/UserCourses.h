#pragma once

#include "model/UserCourse.h"

#include <memory>
#include <vector>

namespace fretzel {

/// One row of a category's course tiles. The view that shows the row owns the tiles, one for each course.
class UserCourses {
public:
    /// The "F2" tiles stand side by side, with the row's other tiles stacked in one column beside them.
    static constexpr char RENDER_TYPE_STACKED[] = "2 1";

    void addCourse(std::shared_ptr<UserCourse> course) {
        if (course->type() == UserCourse::TYPE_F2)
            _rednerType = RENDER_TYPE_STACKED;
        _courses.push_back(std::move(course));
    }

    [[nodiscard]] const std::vector<std::shared_ptr<UserCourse>>& courses() const { return _courses; }
    /// `RENDER_TYPE_STACKED`, or empty for a row whose tiles all stand side by side.
    [[nodiscard]] const std::string& rednerType() const { return _rednerType; }

private:
    std::vector<std::shared_ptr<UserCourse>> _courses;
    std::string _rednerType;
};

} // namespace fretzel
