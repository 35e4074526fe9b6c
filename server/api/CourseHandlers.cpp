/*
 * Answers requests about the catalogue and the pupil's results. Categories carry a definition,
 * which the application can send back to `courses` to get the courses it stands for;
 * `definedCourses` reads it in both places. Lessons and tempos named in a request go through
 * `namedLesson` and `namedTempo`, which refuse what does not exist. Progress is read from the
 * scores on each request, so a result stored by `postScore` shows in the next answer.
 */
#include "api/Handlers.h"
#include "api/Refusal.h"
#include "courses/Music.h"

#include <algorithm>
#include <climits>

namespace fretzel::server::handlers {
namespace {

using nlohmann::json;

constexpr int LEADER_COUNT = 5;
/// Bonuses take a score above 100 %, though never this far.
constexpr int HIGHEST_PERCENT = 200;
constexpr int MOST_POINTS = 1'000'000;

// The field name is passed in because requests differ: "id", "track_id" or "songID". The reference
// points into the catalogue and is good for as long as that lives.
const Lesson& namedLesson(const Services& services, const Exchange& exchange, const std::string& field) {
    const Lesson* lesson = services.catalogue.lesson(exchange.number(field, INT_MAX));
    if (!lesson)
        throw Refusal(error::NOT_FOUND);
    return *lesson;
}

// Only the full tempo and the listed slower ones pass. Results are stored and leaders looked up by
// tempo, so another value would open a board of its own.
int namedTempo(const Exchange& exchange) {
    const int tempo = exchange.number("tempo", FULL_TEMPO);
    if (tempo != FULL_TEMPO && std::ranges::count(SLOWER_TEMPOS, tempo) == 0)
        throw Refusal(error::BAD_REQUEST);
    return tempo;
}

/// The courses that the pupil has begun, the latest first.
std::vector<const Course*> begunCourses(const Catalogue& catalogue, const Progress& progress) {
    std::vector<const Course*> begun;
    for (const Course& course : catalogue.courses())
        if (progress.lastPlayedOf(course) > 0)
            begun.push_back(&course);
    // The sort compares the times of last playing: courses last played at 10, 30 and 20 come out
    // as 30, 20, 10.
    std::ranges::sort(begun, std::greater{}, [&](const Course* c) { return progress.lastPlayedOf(*c); });
    return begun;
}

// A definition is {} for every course, {"course": [{"id": [...]}]} for some, or {"user": ...} for the
// pupil's own. The application caches no category whose definition contains the word "user".
std::vector<const Course*> definedCourses(const json& definition, const Catalogue& catalogue,
                                          const Progress& progress) {
    // "user" is looked for first, so it wins over a "course" in the same definition.
    if (definition.contains("user"))
        return begunCourses(catalogue, progress);
    // A definition that is neither empty nor of the expected form makes one of these `at` calls
    // throw, which is answered as a bad request.
    const json ids = definition.empty() ? json::array() : definition.at("course").at(0).at("id");
    // A lone JSON number can be iterated like a list of one, so without this test an "id" of 5
    // would pass for [5].
    if (!ids.is_array())
        throw Refusal(error::BAD_REQUEST);
    // The result follows the catalogue, not the request: for ids [7, 3, 7] each course comes once,
    // in catalogue order, and an unknown id is passed over. A list that is present but empty gives
    // no courses, unlike an empty definition, which gives them all.
    std::vector<const Course*> defined;
    for (const Course& course : catalogue.courses())
        if (definition.empty() || std::ranges::count(ids, json(course.id)) > 0)
            defined.push_back(&course);
    return defined;
}

json categoryRecords(const Catalogue& catalogue, const Progress& progress, const std::string& locale) {
    json records = json::array();
    // The definition is sent as text inside the JSON. The count comes from the function that later
    // resolves it, so it agrees with the list that `courses` gives for the same progress.
    const auto add = [&](const LocalText& name, const std::string& id, const json& definition) {
        records.push_back({{"name", name.in(locale)},
                           {"category_id", id},
                           {"definition", definition.dump()},
                           {"course_count", definedCourses(definition, catalogue, progress).size()}});
    };
    for (const auto& category : catalogue.categories()) {
        // A category without course ids keeps {}, and so stands for the whole catalogue. Otherwise
        // the indexing creates the nested array and object as it goes.
        json definition = json::object();
        if (!category.courseIds.empty())
            definition["course"][0]["id"] = category.courseIds;
        // The English name serves as the id, so the id stays the same whatever the locale.
        add(category.name, category.name.english, definition);
    }
    // The pupil's own category comes last. Its key "user" selects the begun courses; the value
    // "progress" is not read here.
    add(catalogue.text("progress"), "MY_PROGRESS", {{"user", "progress"}});
    return records;
}

} // namespace

json categories(Services& services, Exchange& exchange) {
    const Catalogue& catalogue = services.catalogue;
    const Progress progress = services.scores.progress(exchange.account);
    const std::string locale = exchange.locale();
    json answer{{"categories", categoryRecords(catalogue, progress, locale)},
                {"last_track", services.records.lastTrack(progress, locale)}};

    // Only someone who has finished a course is asked to invite friends, and only once.
    if (exchange.object("data").value("action_suggest", false) &&
        std::ranges::any_of(catalogue.courses(), [&](const Course& c) { return progress.finished(c); }) &&
        services.accounts.takeInvitationPrompt(exchange.account))
        answer["action"] = {{"type", "invite_via_email"},
                            {"num_of_emails", 1},
                            {"title", catalogue.text("invite title").in(locale)},
                            {"description", catalogue.text("invite text").in(locale)},
                            {"button_text", catalogue.text("invite button").in(locale)}};
    return answer;
}

json courses(Services& services, Exchange& exchange) {
    // Read once and shared by the choice of courses and their records, so both rest on the same
    // progress.
    const Progress progress = services.scores.progress(exchange.account);
    json records = json::array();
    for (const Course* course : definedCourses(exchange.object("definition"), services.catalogue, progress))
        records.push_back(services.records.course(*course, progress, exchange.locale()));
    return {{"courses", records}};
}

// The "id" is the path segment that the route's group captured. An unknown course is refused,
// while a course without lessons gives a count of 0 and an empty list.
json lessonsOfCourse(Services& services, Exchange& exchange) {
    const Course* course = services.catalogue.course(exchange.number("id", INT_MAX));
    if (!course)
        throw Refusal(error::NOT_FOUND);
    const Progress progress = services.scores.progress(exchange.account);
    json records = json::array();
    for (const Lesson& lesson : course->lessons)
        records.push_back(services.records.lesson(lesson, progress, exchange.locale()));
    return {{"_type", "tracks"}, {"course_id", course->id}, {"count", records.size()}, {"tracks", records}};
}

json oneLesson(Services& services, Exchange& exchange) {
    return {
        {"track", services.records.lesson(namedLesson(services, exchange, "id"),
                                          services.scores.progress(exchange.account), exchange.locale())}};
}

json leaderboard(Services& services, Exchange& exchange) {
    const Lesson& lesson = namedLesson(services, exchange, "track_id");
    json leaders = json::array();
    // At most five leaders are asked for, for this lesson at this tempo only. Each account is then
    // looked up for the record to show.
    for (const auto& leader : services.scores.leaders(lesson.id, namedTempo(exchange), LEADER_COUNT))
        leaders.push_back(services.records.leader(services.accounts.get(leader.account), leader.points));
    return {{"board", {{"leaders", leaders}}}};
}

// The lesson is looked up first, so a start is recorded only for one that the catalogue has.
json startLesson(Services& services, Exchange& exchange) {
    services.scores.recordStart(exchange.account, namedLesson(services, exchange, "songID").id);
    return json::object();
}

json postScore(Services& services, Exchange& exchange) {
    // These fields are read before `recordResult` is called, so a refused lesson or tempo leaves
    // nothing recorded.
    services.scores.recordResult(exchange.account, {.lessonId = namedLesson(services, exchange, "songID").id,
                                                    .tempo = namedTempo(exchange),
                                                    .percent = exchange.number("score", HIGHEST_PERCENT),
                                                    .points = exchange.number("total_score", MOST_POINTS)});
    return json::object();
}

} // namespace fretzel::server::handlers
