/*
 * Works out a pupil's standing from the two maps, reading them against the catalogue at each call
 * and storing nothing. A lesson missing from a map counts as 0, so a course or lesson needs no
 * entry before it is played.
 */
#include "store/Progress.h"

#include <algorithm>

namespace fretzel::server {
namespace {

template <typename Value>
Value valueOrZero(const std::map<int, Value>& values, int key) {
    const auto found = values.find(key);
    return found == values.end() ? 0 : found->second;
}

// In the order of the catalogue, across course borders. The pointers lead to the lessons
// themselves, not to copies, which lets `lessonAfter` search by address.
std::vector<const Lesson*> allLessons(const Catalogue& catalogue) {
    std::vector<const Lesson*> lessons;
    for (const Course& course : catalogue.courses())
        for (const Lesson& lesson : course.lessons)
            lessons.push_back(&lesson);
    return lessons;
}

} // namespace

int Progress::topScore(const Lesson& lesson) const {
    return valueOrZero(topScores, lesson.id);
}

int Progress::percentOf(const Course& course) const {
    const auto count = std::ranges::count_if(course.lessons, [this](const Lesson& l) { return passed(l); });
    // Rounds down, so 100 comes only when all are passed: 2 of 3 gives 66, and 199 of 200 gives
    // 99. The course must have a lesson, since its size is the divisor.
    return int(100 * count / std::ssize(course.lessons));
}

std::int64_t Progress::lastPlayedOf(const Course& course) const {
    std::int64_t latest = 0;
    for (const Lesson& lesson : course.lessons)
        latest = std::max(latest, valueOrZero(lastPlayed, lesson.id));
    return latest;
}

const Lesson* Progress::lastLesson(const Catalogue& catalogue) const {
    const auto playedAt = [this](const Lesson* lesson) { return valueOrZero(lastPlayed, lesson->id); };
    // With nothing played, each lesson ties at 0 and the first one wins, which the test below
    // turns into null. The catalogue must hold at least one lesson.
    const Lesson* latest = std::ranges::max(allLessons(catalogue), {}, playedAt);
    return playedAt(latest) > 0 ? latest : nullptr;
}

const Lesson* Progress::lessonAfter(const Lesson& lesson, const Catalogue& catalogue) const {
    const auto lessons = allLessons(catalogue);
    // `lesson` must be the catalogue's own object, as a copy has another address and would not be
    // found. A following lesson is returned even if already passed; the fallback at the end may
    // return `lesson` itself.
    auto next = std::next(std::ranges::find(lessons, &lesson));
    if (next == lessons.end())
        next = std::ranges::find_if(lessons, [this](const Lesson* l) { return !passed(*l); });
    return next == lessons.end() ? nullptr : *next;
}

} // namespace fretzel::server
