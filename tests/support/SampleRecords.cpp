/*
 * Builds the JSON records that a server would send: a profile, categories, courses, tracks and
 * leaders. Small helpers fill in the fields that the records have in common, and the public
 * functions then add the few that differ. The records refer to each other by number and genre, so
 * a change to one may need a change in another. Each call builds fresh values, which a test may
 * alter freely.
 */
#include "support/SampleRecords.h"

namespace fretzel::test::SampleRecords {
namespace {

std::string picture(const std::string& name) {
    // The .test domain is reserved for testing, so these names belong to no real host.
    return "https://pictures.test/" + name + ".png";
}

Json category(const char* name, const char* id, int courseCount, const char* definition) {
    // `definition` is JSON written as a string, not a nested object.
    return {{"name", name}, {"category_id", id}, {"course_count", courseCount}, {"definition", definition}};
}

Json course(int id, const char* genre, const char* title, int level, const char* type = "STANDARD") {
    // Also names the pictures. Course 4 gets the preview "401", which is the id of its first
    // track.
    const std::string number = std::to_string(id);
    return {{"id", id},
            {"genre", genre},
            {"title", title},
            {"artist", "Traditional"},
            {"description", "Three short lessons that take you from the first note to the whole tune."},
            {"level", level},
            {"type", type},
            {"position", id},
            {"progress", 0},
            {"play_count", 120 * id},
            {"preview", std::to_string(id * 100 + 1)},
            {"ui",
             {{"SMALL_ICON", picture("small" + number)},
              {"FEATURED_ICON", picture("featured" + number)},
              {"COURSE_ICON", picture("big" + number)}}}};
}

Json track(int courseId, int index, const char* name, const char* notation) {
    // Course 2 with index 3 gives "203", so ids stay distinct while a course has fewer than 100
    // tracks.
    return {{"track_id", std::to_string(courseId * 100 + index)},
            {"track_index", index},
            {"song_name", name},
            {"grp", notation},
            {"server_name", "audio.test"},
            {"top_score", 0}};
}

} // namespace

Json profile(const std::string& email, const std::string& password) {
    // The email and password are the caller's, so that a test can compare them with what it typed.
    // `market_label` is an array written as a string, split over two raw literals that join into
    // one.
    return {{"status", "success"},
            {"user", {{"email", email}, {"stage_name", "Ada"}}},
            {"password", password},
            {"is_fb_login", false},
            {"scoring",
             {{"max_note_score", 10},
              {"max_chord_score", 20},
              {"hit_score_weight", 0.5},
              {"accuracy_score_weight", 0.3},
              {"feel_score_weight", 0.2},
              {"sustain_bonus_weight", 0.5},
              {"bonus_note_hit_num", 3},
              {"bonus_chord_hit_num", 3},
              {"bonus_note_score", 5},
              {"bonus_chord_score", 10}}},
            {"app_properties",
             {{"pass_score", 70},
              {"market_label", R"([{"name":"Beginner","max_level":2},{"name":"Intermediate","max_level":4},)"
                               R"({"name":"Expert","max_level":100}])"}}}};
}

Json categories() {
    // The counts match courses(): three with the genre "basics", three with "songs", and one with
    // progress.
    return {category("Basics", "BASICS", 3, R"({"genre":"basics"})"),
            category("Songs", "SONGS", 3, R"({"genre":"songs"})"),
            category("My Progress", "MY_PROGRESS", 1, R"({"user":true})")};
}

Json courses() {
    Json all = {course(1, "basics", "Open Strings", 1),       course(2, "basics", "First Frets", 2),
                course(3, "basics", "First Chords", 3),       course(4, "songs", "Ode to Joy", 1, "F2"),
                course(5, "songs", "Amazing Grace", 3, "F1"), course(6, "songs", "Greensleeves", 5)};
    // Overwrites the progress of 0 from course() and adds a field; the rest stays. Only this
    // course has been played.
    all.front().update({{"progress", 33}, {"last_played", 1'700'000'000'000}});
    // Set on whatever comes last, so courses can be added to the list above without moving the
    // mark.
    all.back()["is_last"] = true;
    return all;
}

Json tracks(int courseId) {
    // The notation is the same for every course; only the ids differ, 401 to 403 for course 4.
    // Each has four groups parted by colons, and the third track puts three positions in each
    // group.
    Json all = {track(courseId, 1, "One String at a Time", "2000 1{0}:3000 2{0}:4000 3{0}:5000 1{3}"),
                track(courseId, 2, "Take Your Time", "2000 4{0}:3000 4{2}:4000 3{0}:5000 3{2}"),
                track(courseId, 3, "All Together",
                      "2000 3{0} 2{0} 1{0}:3000 3{0} 2{0} 1{0}:4000 3{2} 2{1} 1{0}:5000 3{2} 2{1} 1{0}")};
    // Json::array is spelled out because braces around a single item may collapse into the item
    // itself.
    all[0]["tips"] = Json::array({{{"text", "Let each string ring until the next note."}}});
    // Becomes an array of two numbers; with a string first in each of several pairs, braces would
    // make an object.
    all[0]["supported_tempo"] = {50, 75};
    all[1]["practice"] = true;
    all[2].update({{"pick", true}, {"is_last", true}});
    return all;
}

Json leaders() {
    // Listed from the highest score down. The last one has no `image_url`, which covers a leader
    // without a picture.
    return {{{"name", "Mira"}, {"score", 45}, {"image_url", picture("mira")}},
            {{"name", "Tomas"}, {"score", 38}, {"image_url", picture("tomas")}},
            {{"name", "Ines"}, {"score", 21}}};
}

} // namespace fretzel::test::SampleRecords
