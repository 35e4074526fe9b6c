/*
 * Checks how a course is laid out as a path of lessons and how its list answers taps and drags.
 * The path test builds bare rows from a string of letters and calls LessonPath on them directly.
 * The other tests change the lesson records first, then open the list in the real player, and read
 * titles, colours and the chosen track from there.
 */
#include "ui/player/LessonList.h"

#include "dictionary/Dictionary.h"
#include "support/TestPlayer.h"
#include "ui/player/LessonPath.h"
#include "ui/theme/FretzelButtonTheme.h"
#include "ui/theme/IAppAssets.h"

#include <gmock/gmock.h>

namespace fretzel::test {
namespace {

using namespace testing;

/// A letter for each lesson: 'p' passed, 'f' failed, 'n' never played; upper case for an optional one.
AppContext::Tracks course(std::string_view lessons) {
    AppContext::Tracks rows;
    for (const char lesson : lessons) {
        // The lower-case letter gives the result, and a difference from the original letter makes
        // the lesson optional. The scores sit right at the pass mark of 70: 'p' just reaches it
        // and 'f' misses it by one. Ids count from 1, so "pN" gives lesson "1" with 70 points and
        // an optional lesson "2" with none.
        const int state = std::tolower(lesson);
        rows.push_back(std::make_shared<UserTrack>(Json{{"track_id", std::to_string(rows.size() + 1)},
                                                        {"track_index", rows.size() + 1},
                                                        {"passScore", 70},
                                                        {"top_score", state == 'p'   ? 70
                                                                      : state == 'f' ? 69
                                                                                     : 0},
                                                        {"optional", state != lesson}}));
    }
    return rows;
}

TEST(LessonPathTest, MarksTheWayAndOpensTheLessonsOnIt) {
    struct Case {
        const char* lessons;
        /// The id of the lesson that was chosen afterwards, if any.
        const char* playing;
        // Decides between blue and grey for the certificate, the last picture of the path.
        bool isCertified;
        /// A star marks a row that can be chosen.
        const char* path;
    };
    // In "pfnn" the passed lesson and the failed one after it can be chosen, the two behind them
    // are locked, and a fifth picture stands for the certificate. An optional lesson has its star
    // wherever it stands, but in "pNnP" the unpassed N keeps the compulsory lesson behind it
    // locked.
    const Case cases[] = {
        {"pfnn", nullptr, false, "*startBlue *midHalfGreen midGrey midGrey endGrey "},
        {"nn", nullptr, false, "*startrHalfGreen midGrey endGrey "},
        {"ppp", nullptr, true, "*startGreen *midBlue *midBlue endBlue "},
        {"pNnP", nullptr, false, "*startBlue *openGreen midGrey *openBlue endGrey "},
        {"ppn", "2", false, "*startBlue *midGreen *midHalf endGrey "},
        {"fN", "2", false, "*startHalf *openGreen endGrey "},
        {"nN", "2", false, "*startGrey *openGreen endGrey "},
        {"PNF", nullptr, false, "*openBlue *openGreen *openGrey opencertifiedGrey "},
        {"", nullptr, true, "opencertifiedBlue "},
    };
    TestPlayer player;
    player.openList();
    for (const Case& each : cases) {
        AppContext::Tracks rows = course(each.lessons);
        // Marks the same rows twice, as on a second visit. The certificate's row must not be added
        // again, which would put one picture too many into the path.
        for (int visit = 0; visit < 2; ++visit)
            LessonPath::markRows(rows, "Course");
        if (each.playing)
            LessonPath::markPlaying(rows, each.playing);

        std::string path;
        for (const auto& row : rows) {
            const std::string_view picture = LessonPath::pictureName(*row, each.isCertified);
            EXPECT_NE(AppContext::appAssets()->getTexture(picture), nullptr) << picture;
            path.append(LessonPath::isAvailable(*row) ? "*" : "").append(picture).append(" ");
        }
        EXPECT_EQ(path, each.path) << each.lessons;
    }
}

// A score of 85 passes the first lesson and so opens the second, while the third and the
// certificate stay locked. Taps on the locked ones come first, as the track must still be null
// after them.
TEST(LessonListTest, OnlyAnAvailableRowTakesATap) {
    TestPlayer player;
    player.lesson(0)["top_score"] = 85;
    player.openList();
    EXPECT_THAT(player.stage.texts(),
                IsSupersetOf({"Open Strings", "85%", "Play", "Open Strings Certificate"}));

    for (const char* locked : {"All Together", "Open Strings Certificate"})
        player.stage.tapText(locked);
    EXPECT_EQ(AppContext::track(), nullptr);

    player.stage.tapText("Take Your Time");
    EXPECT_EQ(AppContext::track(), AppContext::tracks()[1]);
    EXPECT_EQ(player.stage.find<LessonList>(), nullptr);
    EXPECT_EQ(player.busyText(), std::nullopt);
}

// The map sorts by title, so the expectations begin with "All Together", though it is not the
// first lesson of the course.
TEST(LessonListTest, ATitleIsDarkOnTheWayAndGreyOnALessonNotPassedYet) {
    TestPlayer player;
    player.lesson(0)["top_score"] = 85;
    const auto titles = [&player] {
        std::map<std::string, Color> colors;
        for (const char* title : {"One String at a Time", "Take Your Time", "All Together"})
            colors[title] = player.stage.findText(title)->textFormat()->color;
        return colors;
    };
    constexpr Color DARK = 0x494747;
    constexpr Color GREY = 0xAAAAAA;
    player.openList();
    EXPECT_THAT(titles(), ElementsAre(Pair("All Together", GREY), Pair("One String at a Time", DARK),
                                      Pair("Take Your Time", DARK)));

    // Being played does not open a lesson that has not been passed.
    player.stage.tapText("Take Your Time");
    player.skipTuning();
    player.tapButton(FretzelButtonTheme::LESSONS_MENU_BUTTON);
    EXPECT_EQ(AppContext::tracks()[1]->playStatus(), UserTrack::PLAYING);
    EXPECT_THAT(titles(), ElementsAre(Pair("All Together", GREY), Pair("One String at a Time", DARK),
                                      Pair("Take Your Time", GREY)));
}

// All twelve lessons are optional and could be chosen, so a null track shows that the drag was not
// taken for a tap. The finger moves 500 pixels; asking for more than 400 leaves some slack.
TEST(LessonListTest, ADragScrollsALongCourseWithoutChoosing) {
    TestPlayer player;
    for (std::size_t index = 0; index < 12; ++index)
        player.lesson(index) = {{"track_id", std::to_string(index)}, {"optional", true}};
    player.openList();
    player.stage.drag({300, 700}, {300, 200});
    player.stage.advance(3000);
    EXPECT_GT(player.stage.find<List>()->scrollPosition(), 400);
    EXPECT_EQ(AppContext::track(), nullptr);

    player.tapButton(FretzelButtonTheme::LESSON_LIST_BACK_BUTTON);
    player.settle();
    EXPECT_EQ(player.screenId(), ScreenId::MARKET_SCREEN);
}

} // namespace
} // namespace fretzel::test
