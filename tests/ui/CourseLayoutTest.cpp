/*
 * Checks the layout rules of the course grid without a stage. Courses are written as short words,
 * and the results are turned back into bracketed text, so a whole arrangement compares as one
 * string. Featured courses are first merged into the standard ones and then packed into rows;
 * sorting by level, tile sizes and font sizes are checked apart from that.
 */
#include "ui/renderers/CourseLayout.h"

#include "platform/runtime/Text.h"
#include "ui/comps/CourseRenderer.h"

#include <gmock/gmock.h>

namespace fretzel::test {
namespace {

using namespace CourseLayout;

/// "5" is a standard course at position 5, and "F2@1" an "F2" course at position 1.
Courses parse(std::string_view list) {
    Courses courses;
    for (const std::string& word : Text::split(list, ' ')) {
        // "F2@1" gives two parts, "5" just one, so its type is empty and the same part serves as
        // the position. The last part must start with a number, or std::stoi throws.
        const auto parts = Text::split(word, '@');
        courses.push_back(std::make_shared<UserCourse>(Json{{"title", word},
                                                            {"type", parts.size() > 1 ? parts[0] : ""},
                                                            {"position", std::stoi(parts.back())}}));
    }
    return courses;
}

std::string titles(const Courses& courses) {
    std::string text;
    for (const auto& course : courses)
        text += (text.empty() ? "" : " ") + course->title();
    return '[' + text + ']';
}

TEST(CourseLayout, MergesFeaturedCoursesAndPacksRowsThatFitTheGrid) {
    const struct {
        int slots;
        const char* courses;
        const char* rows;
    } cases[] = {
        {3, "2 5 7 F1@1", "[F1@1][2 5 7]"},      {3, "1 2 3 4 F2@1", "[1 2 3][F2@1 4]"},
        {2, "1 2 3 4 F2@1", "[1 2][F2@1][3 4]"}, {3, "5 6 7 8 9 F2@1 F2@2", "[F2@1 5 6][F2@2 7 8][9]"},
        {3, "1 2 F1@9", "[1 2][F1@9]"},          {3, "1 F2@8 F2@9", "[1 F2@8][F2@9]"},
        {3, "5 F2@1 F2@9", "[F2@1 5][F2@9]"}, // They would count as three slots, but be five wide.
        {3, "2 3 OTHER@1", "[OTHER@1 2 3]"},
    };
    // An F2 leaves room for two standard tiles in three slots, as in "[F2@1 5 6]", but fills a row
    // of two slots alone. In "1 2 3 4 F2@1" the row 1 2 3 stays whole and the F2 opens the next
    // one. An unknown type such as OTHER takes one slot.
    for (const auto& [slots, courses, expected] : cases) {
        std::string rows;
        for (const UserCourses& row : packRows(mergeFeatured(parse(courses), slots), slots))
            rows += titles(row.courses());
        EXPECT_EQ(rows, expected) << courses << " in " << slots << " slots";
    }
}

TEST(CourseLayout, SortsCoursesUnderTheLowestLabelThatCoversThem) {
    Courses courses;
    for (const Json& level : {Json(3), Json(4), Json(9), Json(), Json(4.5)})
        courses.push_back(std::make_shared<UserCourse>(Json{{"title", level.dump()}, {"level", level}}));

    // With limits 3 and 6, level 4 goes to "hard", and so does 9, which exceeds both. Null and 4.5
    // count as low levels, though above -5. Of two equal limits the later label gets the courses,
    // and without labels one "all" bucket holds them.
    const std::pair<std::vector<LevelLabel>, const char*> cases[] = {
        {{{"easy", 3}, {"hard", 6}}, "easy[3 null 4.5]hard[4 9]"},
        {{{"hard", 6}, {"easy", 3}}, "hard[4 9]easy[3 null 4.5]"},
        {{{"first", 3}, {"second", 3}}, "first[]second[3 4 9 null 4.5]"},
        {{{"none", -5}, {"any", std::numeric_limits<int>::max()}}, "none[]any[3 4 9 null 4.5]"},
        {{}, "all[3 4 9 null 4.5]"},
    };
    for (const auto& [labels, expected] : cases) {
        std::string buckets;
        for (const Bucket& bucket : sortCourses(courses, labels))
            buckets += bucket.label.name + titles(bucket.courses);
        EXPECT_EQ(buckets, expected);
    }
}

TEST(CourseLayout, FeaturedTilesLineUpWithStandardOnes) {
    const TileSizes tablet{1280, 6, 3};
    const TileSizes phone{960, 4, 2};
    const Courses courses = parse("1 F2@2 F1@3");
    // Widths include the gaps that a larger tile covers: 2 * 418 + 6 = 842 and 3 * 418 + 2 * 6 =
    // 1266. An F2 is also two tiles high: 2 * 110 + 6 = 226.
    EXPECT_EQ(tablet.of(*courses[0]), (Size{418, 110}));
    EXPECT_EQ(tablet.of(*courses[1]), (Size{842, 226}));
    EXPECT_EQ(tablet.of(*courses[2]), (Size{1266, 281}));
    EXPECT_EQ(phone.of(*courses[2]).width, 960 - 2 * 4);
}

TEST(CourseLayout, LongerTextsGetSmallerFonts) {
    const struct {
        std::size_t title, artist;
        // The title's size drops between 22 and 23 letters and again between 30 and 31, and is the
        // same for 34 and 90.
        CourseRenderer::FontSizes sizes;
    } cases[] = {{22, 22, {76, 64}}, {22, 23, {76, 72}}, {23, 5, {62, 62}}, {30, 40, {62, 41}},
                 {31, 5, {52, 52}},  {34, 5, {45, 45}},  {90, 5, {45, 45}}};
    for (const auto& [title, artist, sizes] : cases)
        EXPECT_EQ(CourseRenderer::fontSizesFor(1000, title, artist), sizes) << title << ", " << artist;
}

} // namespace
} // namespace fretzel::test
