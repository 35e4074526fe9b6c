#pragma once

#include "courses/Course.h"

#include <filesystem>

namespace fretzel::server {

/// Everything there is to learn. It is read once and never changes.
class Catalogue {
public:
    static constexpr int DEFAULT_PASS_SCORE = 70;

    struct Category {
        LocalText name;
        std::vector<int> courseIds;
    };
    struct Level {
        std::string name;
        int highest = 0;
        int firstCourseId = 0; ///< What a new pupil of this level is offered.
    };

    /// Reads the built content. Throws `std::runtime_error` at the first mistake in it.
    explicit Catalogue(const std::filesystem::path& folder);

    /// In teaching order; never empty.
    const std::vector<Course>& courses() const { return _courses; }
    const std::vector<Category>& categories() const { return _categories; }
    /// Beginner, intermediate and expert.
    const std::vector<Level>& levels() const { return _levels; }
    const LocalText& text(const std::string& name) const { return _texts.at(name); }

    /// Null for an unknown id.
    const Course* course(int id) const;
    const Lesson* lesson(int id) const;

private:
    void readIndex(const std::filesystem::path& path);

    std::vector<Course> _courses;
    std::vector<Category> _categories;
    std::vector<Level> _levels;
    std::map<std::string, LocalText> _texts;
};

} // namespace fretzel::server
