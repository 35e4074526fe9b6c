/*
 * Follows a pupil through the lesson catalogue of a local server: scores, leaderboards, progress,
 * the suggested next lesson, translations, and the addresses of pictures and sounds. The app's
 * part is played through ApiHelper and the fixture's calls, with the current course, track and
 * score held in AppContext and GameContext. Calls that take a callback are wrapped in await,
 * whereas postStartTrack and postScore take none and are followed by awaitPost. Scores have to
 * reach the server before boards or progress are read.
 */
#include "dictionary/Dictionary.h"
#include "game/GameContext.h"
#include "model/AppProperties.h"
#include "model/GRPModel.h"
#include "model/Scoring.h"
#include "model/User.h"
#include "model/UserCourse.h"
#include "model/UserTrack.h"
#include "platform/runtime/Bitmap.h"
#include "platform/runtime/Mp3Decoder.h"
#include "server/ServerFixture.h"
#include "utils/FretzelEvents.h"

namespace fretzel::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

class ServerCatalogueTest : public ServerFixture {
protected:
    // Keeps the rows in the order the server sent them, so comparing the result also checks the
    // ranking.
    std::vector<std::pair<std::string, int>> leaders(const Json& lessonId, int tempo) {
        const Json answer = get("/api/v2/leaderboard.json", {{"track_id", lessonId}, {"tempo", tempo}});
        std::vector<std::pair<std::string, int>> rows;
        for (const Json& leader : answer.at("board").at("leaders"))
            rows.emplace_back(leader.at("name"), leader.at("score"));
        return rows;
    }

    // Posts exactly the pass score for each lesson, the lowest percentage that should count, with
    // a single point.
    void passCourse(int courseId) {
        for (const Json& lesson : lessons(courseId))
            postScore(lesson.at("track_id"), lesson.at("passScore"), 1);
    }

    // Watches the request sent last, so it must directly follow the post it waits for.
    void awaitPost() {
        const SentRequest& request = runtime.http().last();
        ASSERT_TRUE(runtime.spinUntil([&] { return request.isAnswered(); }));
    }
};

TEST_F(ServerCatalogueTest, FromSignUpToTheLeaderboardAndThroughAKill) {
    signUp(ADA);
    profile();
    EXPECT_TRUE(AppContext::user()->isNew());
    EXPECT_EQ(AppContext::appProperties()->marketLabel().size(), 3U);

    const Json welcome = categories().at("last_track");
    EXPECT_EQ(welcome["is_new_user"], true);
    AppContext::setCourse(std::make_shared<UserCourse>(welcome.at("beginner_course")));
    const int courseId = AppContext::course()->id();
    lessons(courseId);
    const auto lesson = AppContext::tracks().at(0);
    // postStartTrack and postScore take no arguments, so the course and lesson must be set before
    // they are called.
    AppContext::setTrack(lesson);
    ApiHelper::postStartTrack();
    awaitPost();

    AppContext::grpModel().initGRPModel(lesson->grp());
    // Reports every element of the lesson as hit, which builds up the score without any sound.
    for (const auto& element : AppContext::grpModel().getGRPData())
        FretzelEvents::dispatcher().hit.dispatch({*element});
    const Scoring& scoring = *GameContext::getGameStatus().scoring();
    // Both figures are read before the post, to be compared with what the server returns after its
    // restart.
    const int percent = scoring.totalScorePercentage();
    const long points = std::lround(scoring.totalScore());
    ASSERT_GT(percent, 0);
    ApiHelper::postScore();
    awaitPost();

    // The server is killed after its answers have arrived, so whatever it confirmed must already
    // be stored.
    server.killAndRestart();

    const Json board =
        await([&](OwnerRef owner, auto done) { ApiHelper::loadLeaderBoard(lesson->trackId(), owner, done); });
    EXPECT_EQ(board.at("board").at("leaders"),
              Json::array({{{"name", "ada"}, {"score", points}, {"image_url", ""}}}));
    EXPECT_EQ(lessons(courseId)[0]["top_score"], percent);
    const Json own = categories().at("categories").back();
    EXPECT_EQ(own["category_id"], "MY_PROGRESS");
    EXPECT_EQ(own["course_count"], 1);
    const UserCourse begun(courses(own.at("definition").get<std::string>()).at(0));
    EXPECT_EQ(begun.id(), courseId);
    EXPECT_EQ(begun.progress(), 25);
    EXPECT_EQ(begun.playCount(), 1);
    EXPECT_TRUE(begun.lastPlayed());
    EXPECT_EQ(profile()["is_new"], false);
}

TEST_F(ServerCatalogueTest, ABoardHoldsTheBestOfFivePlayersForOneLessonAndTempo) {
    // Six players compete for five places, in mixed order, so that neither the first nor the last
    // to post wins by position. P100 drops out.
    for (const int points : {300, 100, 600, 200, 500, 400}) {
        signUp(std::to_string(points) + "@example.com", "P" + std::to_string(points));
        postScore(1010, 80, points);
    }
    // P400, the last to sign up, posts these three. The 50 must not replace the 400, the 900
    // belongs to the board for tempo 75, and the 950 to another lesson.
    postScore(1010, 10, 50);
    postScore(1010, 90, 900, 75);
    postScore(1020, 95, 950);

    EXPECT_THAT(leaders(1010, 100), ElementsAre(Pair("P600", 600), Pair("P500", 500), Pair("P400", 400),
                                                Pair("P300", 300), Pair("P200", 200)));
    EXPECT_THAT(leaders(1010, 75), ElementsAre(Pair("P400", 900)));
    EXPECT_THAT(leaders(1010, 50), ElementsAre());
    // The lesson's own top score is the best percentage at any tempo: 80, 10 and 90 give 90.
    EXPECT_EQ(lessons(10)[0]["top_score"], 90);
}

TEST_F(ServerCatalogueTest, TheWelcomeFollowsThePupilThroughTheCourses) {
    signUp(ADA);
    // With 5 percent the lesson has been played, which is enough to end the newcomer's welcome.
    postScore(1010, 5, 1);
    Json answer = categories();
    EXPECT_EQ(answer["last_track"]["is_new_user"], false);
    EXPECT_EQ(answer["last_track"]["track"]["top_score"], 5);
    EXPECT_FALSE(answer.contains("action"));

    passCourse(10);
    answer = categories();
    EXPECT_EQ(answer["last_track"]["track"]["is_last"], true);
    EXPECT_EQ(answer["last_track"]["course"]["progress"], 100);
    EXPECT_EQ(answer["last_track"]["next_track"]["track_id"], "2010");
    EXPECT_EQ(answer["last_track"]["next_course"]["id"], 20);
    EXPECT_EQ(answer["action"]["type"], "invite_via_email");

    const Json all = courses();
    // Skips ahead to the final course. With nothing after it, the next lesson must be the first
    // one left out, 2010.
    passCourse(all.back().at("id"));
    answer = categories();
    EXPECT_EQ(answer["last_track"]["course"]["is_last"], true);
    EXPECT_EQ(answer["last_track"]["next_track"]["track_id"], "2010") << "back to what was left out";
    EXPECT_EQ(answer["last_track"]["is_finished_courses"], false);
    EXPECT_FALSE(answer.contains("action")) << "asked only once";

    for (const Json& course : all)
        passCourse(course.at("id"));
    EXPECT_EQ(categories()["last_track"]["is_finished_courses"], true);
}

TEST_F(ServerCatalogueTest, SelectsCoursesByDefinitionAndTextsByLocale) {
    signUp(ADA);
    const Json chords = categories().at("categories").at(2);
    const Json selected = courses(chords.at("definition").get<std::string>());
    // The number shown with a category must agree with what its definition selects.
    EXPECT_EQ(selected.size(), chords["course_count"]);
    EXPECT_EQ(selected[0]["title"], "First Chords");

    // The requests below are made after the change, so their answers must carry Russian texts.
    Dictionary::setLocale("ru_RU");
    const Json one = await([](OwnerRef owner, auto done) { ApiHelper::loadCourse(20, owner, done); });
    EXPECT_EQ(one["course"]["title"], "Первые лады");
    EXPECT_EQ(categories()["categories"][2]["name"], "Аккорды");
    // The song keeps its English name while the tips of the same lesson are in Russian, so the
    // language is settled text by text.
    const Json untranslated = lessons(20).at(1);
    EXPECT_EQ(untranslated["song_name"], "Hot Cross Buns");
    EXPECT_THAT(untranslated["tips"][0]["text"].get<std::string>(), testing::StartsWith("Держите"));
}

TEST_F(ServerCatalogueTest, EveryAddressInTheCatalogueLeadsToAPictureOrASound) {
    signUp(ADA);
    std::vector<std::string> pictures{server.address() + "/appAssets/generalCourseIcons/default.png",
                                      server.address() + "/appAssets/generalCourseIcons/default_big.png"};
    std::vector<std::string> sounds;
    for (const Json& record : courses()) {
        const UserCourse course(record);
        // These three icons are required of every course, and value() fails the test if one is
        // missing. The four addresses below may be absent.
        pictures.insert(pictures.end(), {course.smallIconUrl().value(), course.featuredIconUrl().value(),
                                         course.bigIconUrl().value()});
        for (const auto& url : {course.backgroundIconUrl(), course.playerCustomLeftBG(),
                                course.playerCustomRightBG(), course.soundHoleIconUrl()})
            if (url)
                pictures.push_back(*url);

        UserTrack preview(await([&](OwnerRef owner, auto done) {
                              ApiHelper::getTrack(owner, done, course.preview().value());
                          }).at("track"));
        // The sound's address depends on the tempo, so it is taken once before setTempo is called
        // and again for each supported tempo.
        sounds.push_back(preview.mp3Url().value());
        for (const int tempo : preview.supportedTempo()) {
            preview.setTempo(tempo);
            sounds.push_back(preview.mp3Url().value());
        }
    }

    // Pictures and sounds must be served without a session too.
    await(LoginHelper::logout);
    // Decoding the body shows that a real picture came back and not, say, an error page.
    for (const auto& url : pictures)
        EXPECT_TRUE(Bitmap::decode(send(HttpRequest::get(url)).body)) << url;
    for (const auto& url : sounds)
        EXPECT_TRUE(Mp3Decoder::open(send(HttpRequest::get(url)).body)) << url;
}

} // namespace
} // namespace fretzel::test
