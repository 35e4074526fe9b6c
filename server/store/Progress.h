#pragma once

#include "courses/Catalogue.h"

#include <cstdint>

namespace fretzel::server {

/// How far one pupil has come.
struct Progress {
    std::map<int, int> topScores;           ///< Percent, at whatever tempo, by lesson id.
    std::map<int, std::int64_t> lastPlayed; ///< Milliseconds since 1970, by lesson id.

    int topScore(const Lesson& lesson) const;
    bool passed(const Lesson& lesson) const { return topScore(lesson) >= lesson.passScore; }
    /// Optional lessons count too: the application ends a course only when they are passed.
    int percentOf(const Course& course) const;
    bool finished(const Course& course) const { return percentOf(course) == 100; }
    /// 0 for a course that was never played.
    std::int64_t lastPlayedOf(const Course& course) const;

    /// Null when none of the catalogue's lessons has been played.
    const Lesson* lastLesson(const Catalogue& catalogue) const;
    /// The lesson that follows; after the very last one, the first that is not passed, if there is one.
    const Lesson* lessonAfter(const Lesson& lesson, const Catalogue& catalogue) const;
};

} // namespace fretzel::server
