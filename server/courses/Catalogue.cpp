/*
 * Loads the whole content folder in the constructor: the chords, then each course with its lessons
 * and pictures, then the index of categories, levels and texts. The index comes last because it
 * names courses by number, and those must already be there to be checked. Mistakes in the content
 * are reported by throwing, so no half-read catalogue comes into being. Afterwards `course` and
 * `lesson` find entries by number.
 */
#include "courses/Catalogue.h"

#include "Text.h"
#include "courses/Music.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace fretzel::server {
namespace {

namespace fs = std::filesystem;

// Bounds both the level of a course and the upper limits given in the index.
constexpr int HIGHEST_LEVEL = 6;

/// The application's key for each picture that a course may have.
constexpr std::pair<const char*, const char*> PICTURES[] = {
    {"SMALL_ICON", "icon-small.png"},      {"FEATURED_ICON", "icon-featured.png"},
    {"COURSE_ICON", "icon.png"},           {"COURSE_BACK", "tile.png"},
    {"PLAYER_BACK", "player-back.png"},    {"FRET_BACK", "fret-back.png"},
    {"PLAYER_SOUNDHOLE", "sound-hole.png"}};

/// The entries of a folder that are named like "20-first-frets", by their number.
std::map<int, fs::path> numberedEntries(const fs::path& folder) {
    // The map sorts by number, whatever order the directory is listed in, so 20 comes before 100.
    // Courses and lessons take their order from this.
    std::map<int, fs::path> entries;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const fs::path& path = entry.path();
        const std::string name = path.filename().string();
        // Takes the text before the first hyphen, or the whole name if there is none:
        // "20-first-frets" gives 20. Entries that yield no number, such as "course.txt", are
        // passed over.
        const auto id = wholeNumber(name.substr(0, name.find('-')), 1, INT_MAX);
        if (id && !entries.emplace(*id, path).second)
            throw std::runtime_error(path.string() + ": its number is already in use");
    }
    // Callers may rely on at least one entry; `Records` takes the last course and the last lesson
    // without asking.
    if (entries.empty())
        throw std::runtime_error(folder.string() + " holds nothing to learn");
    return entries;
}

// The lesson's place in the course is the count of lessons read so far plus one, so the caller
// must add each lesson before reading the next. `Music` is built only to produce the notation and
// is then dropped.
Lesson readLesson(int id, const Course& course, const TextFile& file, const ChordBook& chords) {
    file.allowOnly({"title", "tip", "hand", "practice", "optional", "pass", "bpm", "beats", "groove",
                    "position", "times", "bar"});
    Lesson lesson{.id = id,
                  .courseId = course.id,
                  .number = int(course.lessons.size()) + 1,
                  .title = file.field("title").value,
                  .notation = Music(file, chords).notation(),
                  .passScore = file.has("pass") ? file.number("pass", 1, 100) : Catalogue::DEFAULT_PASS_SCORE,
                  .practice = file.flag("practice"),
                  .optional = file.flag("optional"),
                  .pick = file.choice("hand", {"pick", "fingers"}) == 0};
    for (const auto& tip : file.all("tip"))
        lesson.tips.push_back(tip.value);
    return lesson;
}

// Joins the colours with commas, as the application's record carries them. Without a "strings"
// field the result is empty, and `Records::course` then leaves the key out.
std::string readStringColours(const TextFile& file) {
    if (!file.has("strings"))
        return {};
    const auto& field = file.field("strings");
    const auto colours = words(field.value.english);
    std::string joined;
    for (const auto& colour : colours) {
        // The count is checked along with each colour, so a seventh colour is reported at the
        // first one.
        if (colours.size() != STRING_COUNT || colour.size() != 6 ||
            colour.find_first_not_of("0123456789ABCDEFabcdef") != std::string::npos)
            file.fail(field.line, "expected six colours such as FF8A1F");
        joined += (joined.empty() ? "" : ",") + colour;
    }
    return joined;
}

// Fills in all that the course's own folder can tell. The position and the pictures are left to
// the constructor, which knows the other courses and the content folder.
Course readCourse(int id, const fs::path& folder, const ChordBook& chords) {
    constexpr std::array TILES{"STANDARD", "F2", "F1"};
    const TextFile file(folder / "course.txt");
    file.allowOnly({"title", "artist", "description", "level", "tile", "preview", "strings"});
    // `choice` gives the place of the word in its list, which indexes `TILES`. The two lists must
    // therefore keep the same order: "banner" is 2 and gives "F1".
    Course course{.id = id,
                  .level = file.number("level", 1, HIGHEST_LEVEL),
                  .title = file.field("title").value,
                  .artist = file.has("artist") ? file.field("artist").value : LocalText{},
                  .description = file.field("description").value,
                  .tile = TILES.at(file.choice("tile", {"standard", "large", "banner"})),
                  .stringColours = readStringColours(file)};

    const auto lessons = numberedEntries(folder);
    for (const auto& [lessonId, path] : lessons)
        course.lessons.push_back(readLesson(lessonId, course, TextFile(path), chords));
    if (file.has("preview")) {
        course.previewLessonId = file.number("preview", 1, INT_MAX);
        // A preview must be a lesson of this very course, so the lookup is in this folder's
        // entries and not in the catalogue.
        if (!lessons.contains(*course.previewLessonId))
            file.fail(file.field("preview").line, "the course has no such lesson");
    }
    return course;
}

// Looks for each file on disk but records its path as seen from the content folder, such as
// "/pictures/20-first-frets/icon.png", to which `Records` adds the host. Pictures that do not
// exist get no key.
std::map<std::string, std::string> findPictures(const fs::path& content, const fs::path& courseName) {
    std::map<std::string, std::string> pictures;
    for (const auto& [key, name] : PICTURES)
        if (const fs::path path = "pictures" / courseName / name; fs::exists(content / path))
            pictures[key] = "/" + path.generic_string();
    return pictures;
}

} // namespace

Catalogue::Catalogue(const fs::path& folder) {
    const ChordBook chords{TextFile(folder / "chords.txt")};
    for (const auto& [id, path] : numberedEntries(folder / "courses")) {
        Course course = readCourse(id, path, chords);
        course.position = int(_courses.size()) + 1;
        course.pictures = findPictures(folder, path.filename());
        // Lesson numbers must be unique across all courses, because `lesson` searches by number
        // alone. The check comes before the course is added; afterwards each lesson would find
        // itself.
        for (const Lesson& added : course.lessons)
            if (lesson(added.id))
                throw std::runtime_error(path.string() + ": another course has a lesson " +
                                         std::to_string(added.id));
        _courses.push_back(std::move(course));
    }
    readIndex(folder / "catalogue.txt");
}

void Catalogue::readIndex(const fs::path& path) {
    const TextFile file(path);
    const auto courseId = [&](const std::string& word, int line) {
        // Text that is not a number becomes 0. Courses are numbered from 1, so 0 finds none and
        // the word is reported with its line.
        const int id = wholeNumber(word, 1, INT_MAX).value_or(0);
        if (!course(id))
            file.fail(line, "there is no course " + word);
        return id;
    };

    // The order of the fields counts: a "courses" field adds to the category most recently opened,
    // and a category may have several of them.
    for (const auto& field : file.fields()) {
        if (field.name == "category") {
            _categories.push_back({field.value});
        } else if (field.name == "courses" && !_categories.empty()) {
            for (const auto& word : words(field.value.english))
                _categories.back().courseIds.push_back(courseId(word, field.line));
        }
    }
    // `Records::lastTrack` pairs its keys with these levels by position, so the order must stay as
    // it is.
    for (const std::string level : {"beginner", "intermediate", "expert"}) {
        const auto& start = file.field(level + " starts with");
        _levels.push_back({file.field(level).value.english, file.number(level + " up to", 1, HIGHEST_LEVEL),
                           courseId(start.value.english, start.line)});
    }
    for (const char* name : {"progress", "invite title", "invite text", "invite button"})
        _texts[name] = file.field(name).value;
}

// Gives null for an unknown number. The pointer leads into `_courses` and would dangle if that
// vector grew, so it should not be kept while the catalogue is loading.
const Course* Catalogue::course(int id) const {
    const auto found = std::ranges::find(_courses, id, &Course::id);
    return found == _courses.end() ? nullptr : &*found;
}

// Searches course by course, which also works on the courses read so far while the constructor is
// still running.
const Lesson* Catalogue::lesson(int id) const {
    for (const Course& course : _courses)
        if (const auto found = std::ranges::find(course.lessons, id, &Lesson::id);
            found != course.lessons.end())
            return &*found;
    return nullptr;
}

} // namespace fretzel::server
