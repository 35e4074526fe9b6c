/*
 * Turns accounts, courses, lessons and a pupil's progress into JSON records. `lastTrack` assembles
 * its answer from the course and lesson records, which draw on the catalogue, the scores and the
 * progress passed in. Paths of pictures become full URLs on the API's host. The catalogue and the
 * scores are held by reference, so both must outlive this object.
 */
#include "api/Records.h"

#include "courses/Music.h"

#include <algorithm>

namespace fretzel::server {

using nlohmann::json;

std::string Records::pictureUrl(const Account& account) const {
    return account.pictureName.empty() ? "" : url("/avatars/" + account.pictureName + ".png");
}

json Records::user(const Account& account) const {
    json record{{"email", account.email}, {"profile_image_url", pictureUrl(account)}};
    if (!account.stageName.empty())
        record["stage_name"] = account.stageName;
    return record;
}

// Without a stage name, the part of the email before the @ stands in. If there is no @, `find`
// gives `npos` and the whole text is used.
json Records::leader(const Account& account, std::int64_t points) const {
    // The application knows its own entry on a board by this very name.
    const auto name =
        account.stageName.empty() ? account.email.substr(0, account.email.find('@')) : account.stageName;
    return {{"name", name}, {"score", points}, {"image_url", pictureUrl(account)}};
}

json Records::course(const Course& course, const Progress& progress, const std::string& locale) const {
    // Made an object explicitly, because a default `json` would be sent as null for a course with
    // neither pictures nor colours.
    json ui = json::object();
    for (const auto& [key, path] : course.pictures)
        ui[key] = url(path);
    if (!course.stringColours.empty())
        ui["PLAYER_STRINGS_COLOR"] = course.stringColours;

    // `back()` needs at least one course; the catalogue's constructor throws when it finds none.
    json record{{"id", course.id},
                {"title", course.title.in(locale)},
                {"artist", course.artist.in(locale)},
                {"description", course.description.in(locale)},
                {"level", course.level},
                {"type", course.tile},
                {"position", course.position},
                {"is_last", course.id == _catalogue.courses().back().id},
                {"progress", progress.percentOf(course)},
                {"play_count", _scores.playCount(course)},
                {"ui", ui}};
    // A course without a preview, or one not yet played, lacks the key altogether instead of
    // carrying a null.
    if (course.previewLessonId)
        record["preview"] = std::to_string(*course.previewLessonId);
    if (const auto lastPlayed = progress.lastPlayedOf(course))
        record["last_played"] = lastPlayed;
    return record;
}

json Records::lesson(const Lesson& lesson, const Progress& progress, const std::string& locale) const {
    json tips = json::array();
    for (const LocalText& tip : lesson.tips)
        tips.push_back({{"text", tip.in(locale)}});
    // The lesson's course must be in this catalogue, because the result of the lookup is
    // dereferenced.
    return {{"track_id", std::to_string(lesson.id)},
            {"track_index", lesson.number},
            {"song_name", lesson.title.in(locale)},
            {"grp", lesson.notation},
            {"is_last", lesson.id == _catalogue.course(lesson.courseId)->lessons.back().id},
            {"top_score", progress.topScore(lesson)},
            {"passScore", lesson.passScore},
            {"optional", lesson.optional},
            {"practice", lesson.practice},
            {"pick", lesson.pick},
            {"tips", tips},
            {"supported_tempo", SLOWER_TEMPOS},
            {"server_name", _addresses.media}};
}

json Records::lastTrack(const Progress& progress, const std::string& locale) const {
    const auto courseOf = [&](int id) { return course(*_catalogue.course(id), progress, locale); };
    const Lesson* last = progress.lastLesson(_catalogue);
    json record{{"is_new_user", last == nullptr},
                {"is_finished_courses", std::ranges::all_of(_catalogue.courses(), [&](const Course& c) {
                     return progress.finished(c);
                 })}};
    // A pupil with no last lesson gets a starting course for each level. Keys and levels are
    // paired by position, so this order must match the one in which `Catalogue::readIndex` adds
    // the levels.
    if (!last) {
        constexpr std::array KEYS{"beginner_course", "intermediate_course", "expert_course"};
        for (std::size_t level = 0; level < KEYS.size(); ++level)
            record[KEYS[level]] = courseOf(_catalogue.levels().at(level).firstCourseId);
        return record;
    }
    record["track"] = lesson(*last, progress, locale);
    record["course"] = courseOf(last->courseId);
    // After the final lesson there is nothing to go on to, and both "next" keys stay out.
    if (const Lesson* next = progress.lessonAfter(*last, _catalogue)) {
        record["next_track"] = lesson(*next, progress, locale);
        record["next_course"] = courseOf(next->courseId);
    }
    return record;
}

json Records::appProperties() const {
    json labels = json::array();
    for (const auto& level : _catalogue.levels())
        labels.push_back({{"name", level.name}, {"max_level", level.highest}});
    // `dump` makes the labels a string that itself contains JSON, not a nested array.
    return {{"pass_score", Catalogue::DEFAULT_PASS_SCORE}, {"market_label", labels.dump()}};
}

// The weights for hit, feel and accuracy add up to 1: 0.6 + 0.15 + 0.25. Losing the accuracy share
// leaves 0.75.
json Records::scoring() {
    // A note that is hit, in tune but badly timed, earns three quarters: just enough to pass.
    return {{"max_note_score", 100},     {"max_chord_score", 150},        {"hit_score_weight", 0.6},
            {"feel_score_weight", 0.15}, {"accuracy_score_weight", 0.25}, {"sustain_bonus_weight", 0.2},
            {"bonus_note_hit_num", 10},  {"bonus_note_score", 30},        {"bonus_chord_hit_num", 8},
            {"bonus_chord_score", 40}};
}

} // namespace fretzel::server
