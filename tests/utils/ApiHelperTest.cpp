/*
 * Checks the requests ApiHelper sends for the catalogue, lessons, scores, sharing and the profile,
 * and the messages ErrorUtils shows for failed answers. The fixture signs in and opens a lesson,
 * and the backend can be told to refuse, disconnect or give a chosen answer. A request can be read
 * from http as soon as it is sent, whereas server answers are looked at after settle has run. The
 * requests draw on state in AppContext, such as the track, the previous track and the locale, so
 * tests change that state first and then call.
 */
#include "utils/ApiHelper.h"

#include "dictionary/Dictionary.h"
#include "model/GRPModel.h"
#include "model/PreviousTrack.h"
#include "model/UserTrack.h"
#include "support/SampleScore.h"
#include "support/ServiceTest.h"
#include "utils/ErrorUtils.h"

namespace fretzel::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;

class ApiHelperTest : public ServiceTest {
protected:
    // The lesson must be open before its track can be given a tempo. The requests below carry 75
    // for this 80, so a test would notice if the raw tempo were sent.
    ApiHelperTest() {
        backend.signIn();
        backend.openLesson(1);
        AppContext::track()->setTempo(80);
    }

    // Looks only at the latest request. The fields may come in any sequence, but one that is
    // missing, added or repeated makes the check fail.
    void expectPost(const std::string& path, const FormFields& fields) {
        EXPECT_EQ(http.last().method, HttpRequest::Method::Post);
        EXPECT_EQ(http.last().url, SERVER + path);
        EXPECT_THAT(http.last().form, UnorderedElementsAreArray(fields));
    }
};

TEST_F(ApiHelperTest, CatalogueRequestsHaveTheirAddresses) {
    Dictionary::setLocale("es_ES");
    // Each call stands beside the address it must produce after "/api/v2/". Text from callers has
    // to be encoded: "a&b" becomes "a%26b", and the slash, question mark and hash in a track id
    // are escaped so that the id remains a single path segment.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] {
             ApiHelper::loadCatagories(owner, {}, {{"action_suggest", true}});
         },
         "course/category.json?data=%7B%22action_suggest%22%3Atrue%7D&locale=es_ES&"},
        {[&] { ApiHelper::loadCourses(owner, {}); }, "course.json?definition=%7B%7D&locale=es_ES&"},
        {[&] { ApiHelper::loadCourses(owner, {}, "a&b"); }, "course.json?definition=a%26b&locale=es_ES&"},
        {[&] { ApiHelper::loadCourse(42, owner, {}); },
         "course.json?definition=" + Url::encode(R"({"course":[{"id":[42]}]})") + "&locale=es_ES&"},
        {[&] { ApiHelper::getTrack(owner, {}, "101"); }, "track/101?"},
        {[&] { ApiHelper::getTrack(owner, {}, "../user?x#"); }, "track/..%2Fuser%3Fx%23?"},
        {[&] { ApiHelper::loadLeaderBoard("102", owner, {}); }, "leaderboard.json?tempo=75&track_id=102&"},
    };
    for (const auto& [send, address] : cases) {
        // Nothing is settled in this loop, so it checks the sending alone.
        send();
        EXPECT_EQ(http.last().url, std::string(SERVER) + "/api/v2/" + address);
    }
    // None of these calls may show a loading overlay.
    EXPECT_THAT(overlays, IsEmpty());
}

TEST_F(ApiHelperTest, LoadCourseAnswersOneCourseOrAFailure) {
    // The backend knows course 2 but not course 42, so the first request succeeds and the second
    // fails.
    ApiHelper::loadCourse(2, owner, keepAnswer());
    ApiHelper::loadCourse(42, owner, keepAnswer());
    settle();
    // The session ends only after the first two answers are in; otherwise they could be refused as
    // well.
    backend.hasSession = false;
    ApiHelper::loadCourse(2, owner, keepAnswer());
    settle();

    ASSERT_THAT(answers, SizeIs(3));
    // Index 1 is the second course, the one requested with id 2. The answer carries it as a single
    // "course" next to the status.
    EXPECT_EQ(answers[0], Json({{"course", backend.courses[1]}, {"status", "success"}}));
    EXPECT_TRUE(ServerAnswer::isFailure(answers[1]));
    EXPECT_TRUE(ServerAnswer::isSessionExpired(answers[2]));
}

TEST_F(ApiHelperTest, LoadTracksReplacesTheLessonsUnlessTheSessionExpired) {
    const LoaderParams look{"Fetching", 0.95};
    // Notes which lessons AppContext holds at the moment the callback runs, not afterwards. If the
    // callback never runs, the marker "not called" stays and the comparison fails.
    const auto lessonsSeenByCallback = [&] {
        std::vector<std::string> ids{"not called"};
        ApiHelper::loadTracks(
            2, owner,
            [&](const Json&) {
                // Clearing first lets an empty result mean that the callback ran and found no
                // lessons.
                ids.clear();
                for (const auto& track : AppContext::tracks())
                    ids.push_back(track->trackId());
            },
            look);
        // The callback writes to ids by reference, so it must have run before the lambda returns.
        settle();
        return ids;
    };

    // Refused for one request only. The lessons of the course opened by the fixture must survive
    // it, and the callback must still be called.
    backend.refuse(TestBackend::TRACKS, "no_active_session", 1);
    EXPECT_THAT(lessonsSeenByCallback(), ElementsAre("101", "102", "103"));
    EXPECT_EQ(http.last().url, std::string(SERVER) + "/api/v2/course/2/track.json?locale=en_us&");
    EXPECT_THAT(overlays, ElementsAre(look));

    // The refusal is used up, so the same request now replaces the lessons with those of course 2.
    EXPECT_THAT(lessonsSeenByCallback(), ElementsAre("201", "202", "203"));
    EXPECT_THAT(traceLines, Contains("data type: tracks, tracks count: 3, course id: 2"));

    // Unlike an expired session, a lost connection leaves no lessons behind.
    backend.disconnect(TestBackend::TRACKS, 1);
    EXPECT_THAT(lessonsSeenByCallback(), IsEmpty());
    // Here "tracks" is a string and "count" an array. The list is empty already, so what this
    // shows is that such an answer still reaches the callback and adds nothing.
    backend.answer(TestBackend::TRACKS, {{"status", "success"}, {"tracks", "none"}, {"count", {1, 2}}});
    EXPECT_THAT(lessonsSeenByCallback(), IsEmpty());
}

TEST_F(ApiHelperTest, PostsTheLessonsStartAndItsScore) {
    ApiHelper::postStartTrack();
    expectPost("/API/endTune/json", {{"songID", "101"}});

    hitThreeOfFourNotes();
    // With no social token set, the access token goes out as the text "null". The source fields
    // are absent because there is no previous track yet.
    FormFields fields = {{"songID", "101"}, {"accessToken", "null"}, {"score", "82"},       {"accuracy", "7"},
                         {"feel", "6"},     {"hit", "15"},           {"total_score", "33"}, {"bonus", "5"},
                         {"tempo", "75"},   {"targetCourseId", "1"}};
    ApiHelper::postScore();
    expectPost("/API/postScore/json", fields);
    EXPECT_THAT(overlays, IsEmpty());

    // The three values are the previous lesson's id, score and course, and they come back in that
    // order as the added source fields.
    AppContext::setPreviousTrack(std::make_shared<PreviousTrack>(PreviousTrack{"603", 91, 6}));
    fields.insert(fields.end(), {{"sourceTrackId", "603"}, {"sourceScore", "91"}, {"sourceCourseId", "6"}});
    ApiHelper::postScore(/*showLoading=*/true);
    expectPost("/API/postScore/json", fields);
    // The first post left the list empty, so this single overlay comes from asking for it in the
    // second call.
    EXPECT_THAT(overlays, SizeIs(1));
}

TEST_F(ApiHelperTest, ScoreWaitsForAnyAnswerToThePermissionAndGoesOnceAsItStood) {
    // Having a social token is what makes the score wait here; without one, the test above sees it
    // sent at once.
    social.token = TestBackend::SOCIAL_TOKEN;
    hitThreeOfFourNotes();
    ApiHelper::postScore();
    EXPECT_EQ(http.count(TestBackend::POST_SCORE), 0);

    // The lesson, the score model and the previous track are all changed while the score waits.
    // The request must still carry song 101 and score 82, and no source track, since there was
    // none when postScore was called.
    backend.openLesson(2);
    AppContext::grpModel().initGRPModel("");
    AppContext::setPreviousTrack(std::make_shared<PreviousTrack>(PreviousTrack{"101", 82, 1}));
    // A refusal releases the score just as a grant would, and the login signal that follows must
    // not send it a second time.
    social.publishPermissionRefused.dispatch();
    social.loggedIn.dispatch();

    ASSERT_EQ(http.count(TestBackend::POST_SCORE), 1);
    EXPECT_EQ(http.last().parameter("songID"), "101");
    EXPECT_EQ(http.last().parameter("score"), "82");
    EXPECT_EQ(http.last().parameter("accessToken"), TestBackend::SOCIAL_TOKEN);
    EXPECT_EQ(http.last().parameter("sourceTrackId"), std::nullopt);
}

TEST_F(ApiHelperTest, SharesNeedASocialToken) {
    const int sentBefore = http.count();
    ApiHelper::postScoreToFacebookWall(owner, keepAnswer());
    ApiHelper::postCourseToFacebookWall(owner, keepAnswer());
    // Both errors are there without settling, because a missing token is answered on the spot and
    // nothing is sent.
    EXPECT_EQ(answers, std::vector<Json>(2, {{"error", "no access token!"}}));
    EXPECT_EQ(http.count(), sentBefore);

    social.token = "token";
    hitThreeOfFourNotes();
    // The best score differs from the 82 just played, so the wall post below shows that it carries
    // the latter.
    AppContext::track()->setTopScore(92);
    ApiHelper::postScoreToFacebookWall(owner, keepAnswer());
    expectPost("/API/postScoreToFBWall", {{"trackID", "101"},
                                          {"score", "82"},
                                          {"total_score", "33"},
                                          {"accessToken", "token"},
                                          {"tempo", "75"}});
    ApiHelper::postCourseToFacebookWall(owner, keepAnswer());
    expectPost(
        "/API/postCourseToFBMobile",
        {{"trackID", "101"}, {"courseName", "Open Strings"}, {"score", "30"}, {"accessToken", "token"}});
    settle();
    // Two refusals from before the token was set and two answers from the server.
    EXPECT_THAT(answers, SizeIs(4));
}

TEST_F(ApiHelperTest, NothingIsPostedOnceTheLessonHasGone) {
    social.token = "token";
    // The social token is kept, so the missing lesson is the only thing left to hold the requests
    // back.
    AppContext::setTrack(nullptr);
    const int sentBefore = http.count();
    ApiHelper::postStartTrack();
    ApiHelper::postScore();
    // Would release a score if the call above had left one waiting for permission.
    social.publishPermissionGranted.dispatch();
    ApiHelper::postScoreToFacebookWall(owner, keepAnswer());
    EXPECT_EQ(http.count(), sentBefore);
    // Only the wall share was given a callback, and it must be answered with a failure instead of
    // staying silent.
    EXPECT_THAT(answers, ElementsAre(testing::Truly(ServerAnswer::isFailure)));
}

TEST_F(ApiHelperTest, ProfileUpdateIsOneJsonField) {
    ApiHelper::updateUserProfile({{"stage_name", "Zoë \"Z\" \xFF"}}, owner, keepAnswer());
    // The quotes are escaped and the byte 0xFF, which cannot occur in UTF-8, is replaced by
    // U+FFFD, while the valid "ë" passes unchanged.
    expectPost("/api/v2/user/profile.json", {{"profile", R"({"stage_name":"Zoë \"Z\" )"
                                                         "\uFFFD\"}"}});
    settle();
    EXPECT_THAT(answers, ElementsAre(testing::Truly(ServerAnswer::isSuccess)));
}

TEST_F(ApiHelperTest, ServerErrorShowsTheTextOfItsCodeOrTheGeneralOne) {
    const std::string general = "Error occurred, please try again later";
    const std::string known = AppContext::getText("invalid_email_address");
    // Guards the test itself: if the dictionary had no text of its own for this code, the cases
    // below could not tell the two messages apart.
    ASSERT_THAT(known, testing::Not(testing::AnyOf(general, "NOT_FOUND")));
    // The general text also covers answers with no error code and those where the code is an array
    // instead of text.
    const std::pair<Json, std::string> cases[] = {
        {ServerAnswer::failure("invalid_email_address"), known},
        {ServerAnswer::failure("never_heard_of"), general},
        {ServerAnswer::failure("ioError"), general},
        {ServerAnswer::failure("complete"), general},
        {{{"status", "fail"}}, general},
        {{{"error", {1, 2}}}, general},
    };
    for (const auto& [answer, message] : cases) {
        // Cleared for each case, so that exactly one message per answer is required.
        presenter->errors.clear();
        ErrorUtils::handleServerError(answer);
        EXPECT_THAT(presenter->errors, ElementsAre(message)) << answer;
    }
}

} // namespace
} // namespace fretzel::test
