/*
 * Builds the paths and fields of the server requests from the arguments and the session in
 * `AppContext`, and sends them through the shared HTTP caller. Score and share posts are sent
 * under an owner that lasts forever, so they do not end with the screen that started them, and a
 * share's callback is guarded separately. Their fields are read from the session when the method
 * is called, so later changes to the session do not alter what is sent.
 */
#include "utils/ApiHelper.h"

#include "authenticate/IAuthenticateService.h"
#include "context/AppContext.h"
#include "dictionary/Dictionary.h"
#include "game/GameContext.h"
#include "game/GameStatus.h"
#include "http/HttpCaller.h"
#include "model/PreviousTrack.h"
#include "model/Scoring.h"
#include "model/UserCourse.h"
#include "model/UserTrack.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Numbers.h"
#include "utils/JsonUtil.h"
#include "utils/StringUtil.h"

#include <cmath>

namespace fretzel {
namespace {

constexpr char NO_ACCESS_TOKEN[] = "no access token!";
/// The error code of a course that the server does not list, and of a share with no lesson to tell of.
constexpr char NOT_FOUND[] = "not_found";

void get(const std::string& path, const Json& params, OwnerRef owner, AnswerCallback callback) {
    AppContext::caller().doJSONGet(AppContext::getServerName() + path, params, std::move(owner),
                                   std::move(callback), /*showLoading=*/false);
}

// The request itself has no owner to end it, so a callback that touches a screen must be guarded
// before it is passed in.
void post(const std::string& path, const Json& params, AnswerCallback callback = {},
          bool showLoading = false) {
    AppContext::caller().doPost(AppContext::getServerName() + path, params, OwnerRef::forever(),
                                std::move(callback), showLoading);
}

/// To the nearest whole number, halves upward.
int rounded(double value) {
    // 2.5 gives 3 and -2.5 gives -2, where `std::round` would give -3.
    return toInt(std::floor(value + 0.5));
}

// Empty both when there is no authentication service and when the service has no token.
std::optional<std::string> socialToken() {
    const auto service = AppContext::authenticateService();
    return service ? service->fbAccessToken() : std::nullopt;
}

/// What the score posts tell of.
struct PlayedLesson {
    // The initialisers read the session when the object is made, so creating a `PlayedLesson`
    // takes the snapshot.
    std::shared_ptr<UserTrack> track = AppContext::track();
    std::shared_ptr<UserCourse> course = AppContext::course();
    // A plain pointer, which does not keep the scoring alive as the two above do for theirs. Use
    // the object within the call that makes it, and do not store it.
    const Scoring* scoring = GameContext::getGameStatus().scoring();

    /// False once a logout has cleared the session.
    [[nodiscard]] bool isKnown() const { return track && course && scoring; }
};

Json scoreShareFields(std::optional<LessonScore> kept, const PlayedLesson& lesson) {
    // A kept score replaces percentage and total together, while track and tempo still come from
    // the session. A kept 80 percent with a total of 1234.5 is sent as 80 and 1235.
    const LessonScore score =
        kept.value_or(LessonScore{lesson.scoring->totalScorePercentage(), lesson.scoring->totalScore()});
    return {{"trackID", lesson.track->trackId()},
            {"score", score.percentage},
            {"total_score", rounded(score.total)},
            {"tempo", lesson.track->normalizedTempo()}};
}

Json courseShareFields(const PlayedLesson& lesson) {
    return {{"trackID", lesson.track->trackId()},
            {"courseName", lesson.course->title()},
            {"score", AppContext::courseAverage()}};
}

Json scoreFields(const PlayedLesson& lesson) {
    const Scoring& scoring = *lesson.scoring;
    // The two bonuses are added before rounding: 1.4 and 1.4 are sent as 3, while rounding each
    // first would give 2.
    Json fields = {{"songID", lesson.track->trackId()},
                   {"score", scoring.totalScorePercentage()},
                   {"accuracy", rounded(scoring.currentAccuracyScore())},
                   {"feel", rounded(scoring.currentFeelScore())},
                   {"hit", rounded(scoring.currentHitScore())},
                   {"total_score", rounded(scoring.totalScore())},
                   {"bonus", rounded(scoring.noteBonusScore() + scoring.chordBonusScore())},
                   {"targetCourseId", lesson.course->id()},
                   {"tempo", lesson.track->normalizedTempo()}};
    // The three source fields are left out altogether when no track came before this one.
    if (const auto previous = AppContext::previousTrack()) {
        fields["sourceTrackId"] = previous->id;
        fields["sourceScore"] = previous->scorePercentage;
        fields["sourceCourseId"] = previous->courseId;
    }
    return fields;
}

// Both refusals call back before this function returns, and the token is checked first. `fieldsOf`
// runs only for a known lesson, so the field builders may dereference its pointers without a
// check.
void share(const std::string& path, const std::function<Json(const PlayedLesson&)>& fieldsOf,
           AnswerCallback callback) {
    const auto token = socialToken();
    const PlayedLesson lesson;
    if (!token) {
        callback({{Constants::ERROR, NO_ACCESS_TOKEN}});
    } else if (!lesson.isKnown()) {
        callback(ServerAnswer::failure(NOT_FOUND));
    } else {
        Json fields = fieldsOf(lesson);
        fields["accessToken"] = *token;
        post(path, fields, std::move(callback));
    }
}

// Turns a list answer into an answer with one course. The rest of the original is dropped, so the
// success status has to be set again.
Json firstCourseOf(const Json& answer) {
    const Json& courses = JsonUtil::array(answer, Constants::COURSES);
    if (courses.empty() || !courses.front().is_object())
        return ServerAnswer::failure(NOT_FOUND);
    return {{"course", courses.front()}, {Constants::STATUS, Constants::STATUS_SUCCESS}};
}

void adoptTracks(const Json& answer) {
    trace("data type: ", JsonUtil::text(answer, "_type"), ", tracks count: ", JsonUtil::text(answer, "count"),
          ", course id: ", JsonUtil::text(answer, "course_id"));
    AppContext::Tracks tracks;
    for (const Json& record : JsonUtil::array(answer, Constants::TRACKS))
        tracks.push_back(std::make_shared<UserTrack>(record));
    AppContext::setTracks(std::move(tracks));
}

} // namespace

void ApiHelper::loadCatagories(OwnerRef owner, AnswerCallback callback, const Json& additionalData) {
    get("/api/v2/course/category.json",
        {{"locale", Dictionary::locale()}, {"data", JsonUtil::dump(additionalData)}}, std::move(owner),
        std::move(callback));
}

void ApiHelper::loadCourses(OwnerRef owner, AnswerCallback callback,
                            const std::optional<std::string>& definition) {
    get("/api/v2/course.json", {{"definition", definition.value_or("{}")}, {"locale", Dictionary::locale()}},
        std::move(owner), std::move(callback));
}

void ApiHelper::loadCourse(int courseId, OwnerRef owner, AnswerCallback callback) {
    // `owner` is copied here and not moved, because the guard in the next argument uses it too and
    // the order in which arguments are evaluated is not fixed. For course 42 the definition is
    // {"course":[{"id":[42]}]}.
    loadCourses(
        owner,
        [callback = owner.guard(std::move(callback))](const Json& answer) {
            // A failure is passed on unchanged, so the caller sees the server's own error and not
            // `NOT_FOUND`.
            callback(ServerAnswer::isSuccess(answer) ? firstCourseOf(answer) : answer);
        },
        R"({"course":[{"id":[)" + std::to_string(courseId) + "]}]}");
}

void ApiHelper::loadTracks(int courseId, OwnerRef owner, AnswerCallback callback,
                           const LoaderParams& loaderParams) {
    // The request runs without the caller's owner so that the session's track list is updated even
    // if the screen has gone. Just the callback is tied to the screen.
    AppContext::caller().doJSONGet(
        AppContext::getServerName() + "/api/v2/course/" + std::to_string(courseId) + "/track.json",
        {{"locale", Dictionary::locale()}}, OwnerRef::forever(),
        [callback = owner.guard(std::move(callback))](const Json& answer) {
            if (!ServerAnswer::isSessionExpired(answer))
                adoptTracks(answer);
            callback(answer);
        },
        /*showLoading=*/true, loaderParams);
}

// The id is encoded as one path segment, so that a slash in it does not change the path.
void ApiHelper::getTrack(OwnerRef owner, AnswerCallback callback, const std::string& trackId) {
    get("/api/v2/track/" + StringUtil::encodePathSegment(trackId), nullptr, std::move(owner),
        std::move(callback));
}

void ApiHelper::loadLeaderBoard(const std::string& trackId, OwnerRef owner, AnswerCallback callback) {
    // Without a current track the board is asked for at the normal tempo.
    const auto track = AppContext::track();
    get("/api/v2/leaderboard.json",
        {{"track_id", trackId}, {"tempo", track ? track->normalizedTempo() : UserTrack::NORMAL}},
        std::move(owner), std::move(callback));
}

void ApiHelper::postScoreToFacebookWall(OwnerRef owner, AnswerCallback callback,
                                        std::optional<LessonScore> score) {
    // `bind_front` stores a copy of `score` and leaves the lesson to be supplied by `share`, which
    // matches the one-argument form it expects.
    share("/API/postScoreToFBWall", std::bind_front(scoreShareFields, score),
          owner.guard(std::move(callback)));
}

void ApiHelper::postCourseToFacebookWall(OwnerRef owner, AnswerCallback callback) {
    share("/API/postCourseToFBMobile", courseShareFields, owner.guard(std::move(callback)));
}

void ApiHelper::postScore(bool showLoading) {
    const PlayedLesson lesson;
    if (!lesson.isKnown())
        return;
    const auto token = socialToken();
    // Built before the permission request, whose answer may come after the session has moved on to
    // another lesson.
    Json fields = scoreFields(lesson);
    // Without a token the field holds the text "null", not a JSON null.
    fields["accessToken"] = token.value_or("null");

    const auto send = [fields, showLoading] { post("/API/postScore/json", fields, {}, showLoading); };
    // A token can only have come from an existing service, so the service is not tested again. The
    // permission result is ignored: the score is posted whether or not publishing was granted.
    if (token)
        AppContext::authenticateService()->askFacebookPublishPermissions(OwnerRef::forever(),
                                                                         [send](bool) { send(); });
    else
        send();
}

void ApiHelper::postStartTrack() {
    if (const auto track = AppContext::track())
        post("/API/endTune/json", {{"songID", track->trackId()}});
}

void ApiHelper::updateUserProfile(const Json& props, OwnerRef owner, AnswerCallback callback) {
    // Goes to the secure server name, unlike the other requests here. The profile travels as JSON
    // text inside one field, not as a nested object.
    AppContext::caller().doPost(AppContext::getSecureServerName() + "/api/v2/user/profile.json",
                                {{"profile", JsonUtil::dump(props)}}, std::move(owner), std::move(callback),
                                /*showLoading=*/false);
}

} // namespace fretzel
