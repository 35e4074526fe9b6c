/*
 * Plays the server for the tests. Every endpoint is registered through `serve`, mostly by way of
 * `serveJson`, which adds the session check; the route then hands the request to `respond`, unless
 * `spoil` has picked that request out. `respond` chooses between holding the request back, a
 * replacement answer and the usual handler, in that order. The usual handlers read the public
 * records and `hasSession` at the moment they answer, so a test's edits show in the next answer,
 * and a login, a new account or a profile update affects what follows.
 */
#include "support/TestBackend.h"

#include "context/AppContext.h"
#include "http/ServerAnswer.h"
#include "model/UserCourse.h"
#include "model/UserTrack.h"
#include "platform/runtime/Bitmap.h"
#include "support/SampleRecords.h"
#include "utils/LoginHelper.h"

#include <algorithm>
#include <stdexcept>

namespace fretzel::test {
namespace {

constexpr bool NEEDS_SESSION = true;
constexpr bool OPEN_TO_ALL = false;

Json success(Json fields = Json::object()) {
    fields["status"] = "success";
    return fields;
}

Json jsonParameter(const SentRequest& request, std::string_view name) {
    return Json::parse(request.parameter(name).value());
}

// The first key found decides: "course", then "user", then "genre". {"course": [{"id": [4]}]}
// selects course 4 alone, and only the first id of the first entry counts; a definition with none
// of the three selects every course.
bool selects(const Json& definition, const Json& course) {
    if (definition.contains("course"))
        return definition["course"][0]["id"][0] == course["id"];
    if (definition.contains("user"))
        return JsonUtil::number(course, "progress") > 0;
    return !definition.contains("genre") || definition["genre"] == JsonUtil::field(course, "genre");
}

} // namespace

TestBackend::TestBackend(TestRuntime& runtime)
    : profile(SampleRecords::profile(EMAIL, PASSWORD)),
      categories(success({{"categories", SampleRecords::categories()}})),
      courses(SampleRecords::courses()),
      leaders(SampleRecords::leaders()),
      _runtime(runtime) {
    // `openLesson` and the track list look lessons up with `at`, which throws for an unknown
    // course, so a course that a test adds later needs its own entry in `tracks`.
    for (const Json& course : courses)
        tracks[course["id"]] = SampleRecords::tracks(course["id"]);

    // First, since later routes win: the upload's address ends in ".png" too.
    serve(PICTURES, [](SentRequest& request) { request.answer(Bitmap(96, 96, 0x259BBA).encodePng()); });
    serve(SOUNDS, [this](SentRequest& request) { request.answer(TestSpeaker::fakeMp3(trackLength)); });
    serveAccount();
    serveCatalogue();
}

void TestBackend::signIn() {
    // Set before the fetch, which would otherwise be refused for want of a session.
    hasSession = true;
    LoginHelper::getUserProfile(OwnerRef::forever(), {});
    _runtime.clock().runPending();
}

void TestBackend::openLesson(int courseId, std::size_t lesson) {
    for (const Json& course : courses)
        if (course["id"] == courseId)
            AppContext::setCourse(std::make_shared<UserCourse>(course));
    AppContext::Tracks lessons;
    for (const Json& track : tracks.at(courseId))
        lessons.push_back(std::make_shared<UserTrack>(track));
    AppContext::setTrack(lessons.at(lesson));
    AppContext::setTracks(std::move(lessons));
}

// A second call replaces the first and does not queue behind it: after two calls with `times` 1,
// the next request gets the second body and the one after it the usual answer.
void TestBackend::answer(const std::string& endpoint, const Json& body, int times) {
    _overrides[endpoint] = {{200, toBytes(body.dump())}, times};
}

void TestBackend::refuse(const std::string& endpoint, std::string_view errorCode, int times) {
    answer(endpoint, ServerAnswer::failure(errorCode), times);
}

void TestBackend::disconnect(const std::string& endpoint, int times) {
    _overrides[endpoint] = {{}, times};
}

void TestBackend::spoil(std::size_t number, HttpResponse response) {
    if (number == 0)
        throw std::logic_error("Requests are counted from 1");
    // Kept as an index into the requests, so 1 becomes 0. One request at a time can be spoilt; a
    // further call replaces the earlier one.
    _spoilt.emplace(number - 1, std::move(response));
}

void TestBackend::hold(const std::string& endpoint) {
    _held.try_emplace(endpoint);
}

void TestBackend::release(const std::string& endpoint) {
    const auto waiting = std::move(_held.at(endpoint));
    // Erased before the answers are given, or `respond` would put each request back into the
    // holding.
    _held.erase(endpoint);
    for (SentRequest* request : waiting)
        respond(endpoint, *request);
    _runtime.clock().runPending();
}

// With A, B and C waiting, index 1 answers B; A and C stay, and index 1 then means C.
void TestBackend::releaseOne(const std::string& endpoint, std::size_t index) {
    std::vector<SentRequest*>& waiting = _held.at(endpoint);
    SentRequest& request = *waiting.at(index);
    waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(index));
    // Out of the holding for the moment, so that it gets its answer.
    auto held = _held.extract(endpoint);
    respond(endpoint, request);
    // Put back before the clock runs, so that a follow-up request to the same endpoint waits too.
    _held.insert(std::move(held));
    _runtime.clock().runPending();
}

std::vector<std::string> TestBackend::paths() const {
    std::vector<std::string> all;
    std::ranges::transform(_runtime.http().requests(), std::back_inserter(all), &SentRequest::path);
    return all;
}

void TestBackend::serve(const std::string& endpoint, TestHttp::Route usual) {
    _usual[endpoint] = std::move(usual);
    _runtime.http().route(endpoint, [this, endpoint](SentRequest& request) {
        const auto& sent = _runtime.http().requests();
        // Compared by address, since the same path may occur many times. A spoilt request bypasses
        // `respond`, so it is not held and uses up none of a replacement's `times`.
        if (_spoilt && _spoilt->first < sent.size() && &sent[_spoilt->first] == &request)
            request.respond(_spoilt->second);
        else
            respond(endpoint, request);
    });
}

void TestBackend::serveJson(const std::string& endpoint, bool needsSession,
                            std::function<Json(SentRequest&)> usual) {
    serve(endpoint, [this, needsSession, usual = std::move(usual)](SentRequest& request) {
        // Checked for each request, not at registration. A refused request does not reach `usual`,
        // so it changes no record.
        const bool isRefused = needsSession && !hasSession;
        request.answer(
            (isRefused ? ServerAnswer::failure(Constants::NO_ACTIVE_SESSION) : usual(request)).dump());
    });
}

// A held request spends none of a replacement's `times` until its release. An endpoint that was
// never replaced gets an entry with `times` 0 here and so falls through to its usual handler.
void TestBackend::respond(const std::string& endpoint, SentRequest& request) {
    if (const auto held = _held.find(endpoint); held != _held.end()) {
        held->second.push_back(&request);
    } else if (Override& replaced = _overrides[endpoint]; replaced.times > 0) {
        --replaced.times;
        request.respond(replaced.response);
    } else {
        _usual.at(endpoint)(request);
    }
}

void TestBackend::serveAccount() {
    serveJson(LOGIN, OPEN_TO_ALL, [this](SentRequest& request) {
        return openSession(request.parameter("j_username") == JsonUtil::text(profile["user"], "email") &&
                               request.parameter("j_password") == JsonUtil::text(profile, "password"),
                           /*isSocial=*/false, Constants::INVALID_EMAIL_ADDRESS);
    });
    serveJson(SOCIAL_LOGIN, OPEN_TO_ALL, [this](SentRequest& request) {
        return openSession(request.parameter("accessToken") == SOCIAL_TOKEN, /*isSocial=*/true,
                           "BadCredentialsException");
    });
    serveJson(LOGOUT, OPEN_TO_ALL, [this](SentRequest&) {
        hasSession = false;
        return success();
    });
    serveJson(CREATE_USER, OPEN_TO_ALL, [this](SentRequest& request) {
        // Replaces the only account, so the form login takes the new email and password from now
        // on. No session is opened.
        profile =
            SampleRecords::profile(request.parameter("email").value(), request.parameter("password").value());
        const std::string stageName = request.parameter("stage_name").value();
        profile["user"]["stage_name"] = stageName == "null" ? Json() : Json(stageName);
        profile["is_new"] = true;
        return success({{"email", profile["user"]["email"]}});
    });
    serveJson(RESET_PASSWORD, OPEN_TO_ALL, [](SentRequest&) { return success(); });
    serveJson(SUPPORT_MAIL, OPEN_TO_ALL, [](SentRequest&) { return Json{{"status", "OK"}}; });
    serveJson(PROFILE, NEEDS_SESSION, [this](SentRequest&) { return profile; });
    serveJson(UPDATE_PROFILE, NEEDS_SESSION,
              [this](SentRequest& request) { return updateProfile(jsonParameter(request, "profile")); });
}

void TestBackend::serveCatalogue() {
    serveJson(CATEGORIES, NEEDS_SESSION, [this](SentRequest&) { return categories; });
    serveJson(COURSES, NEEDS_SESSION,
              [this](SentRequest& request) { return selectCourses(jsonParameter(request, "definition")); });
    serveJson(TRACKS, NEEDS_SESSION, [this](SentRequest& request) {
        // For "/api/v2/course/4/track.json" the rest is "4/track.json", and `stoi` stops at the
        // slash and gives 4.
        const int courseId = std::stoi(request.path().substr(std::string_view("/api/v2/course/").size()));
        const Json& lessons = tracks.at(courseId);
        return success(
            {{"_type", "tracks"}, {"count", lessons.size()}, {"course_id", courseId}, {"tracks", lessons}});
    });
    serveJson(TRACK, NEEDS_SESSION, [this](SentRequest& request) {
        return findTrack(request.path().substr(std::string_view(TRACK).size()));
    });
    serveJson(LEADERBOARD, NEEDS_SESSION, [this](SentRequest&) {
        return success({{"board", {{"leaders", leaders}}}});
    });
    for (const char* endpoint : {START_TRACK, POST_SCORE, SHARE_SCORE, SHARE_COURSE, UPLOAD_IMAGE})
        serveJson(endpoint, NEEDS_SESSION, [](SentRequest&) { return success(); });
}

Json TestBackend::openSession(bool isAccepted, bool isSocial, std::string_view errorCode) {
    // A refused login leaves `hasSession` as it was, so an open session stays open.
    if (!isAccepted)
        return ServerAnswer::failure(errorCode);
    hasSession = true;
    profile["is_fb_login"] = isSocial;
    return success({{"email", profile["user"]["email"]}});
}

Json TestBackend::updateProfile(const Json& props) {
    if (props.contains("stage_name"))
        profile["user"]["stage_name"] = props["stage_name"];
    if (props.contains("change_password")) {
        if (props["change_password"]["old"] != profile["password"])
            return ServerAnswer::failure("wrong_password");
        profile["password"] = props["change_password"]["new"];
    }
    return success({{"user", profile["user"]}});
}

Json TestBackend::selectCourses(const Json& definition) const {
    Json selected = Json::array();
    // Keeps the order of `courses`; no match gives a success with an empty list, not a refusal.
    std::ranges::copy_if(courses, std::back_inserter(selected),
                         [&](const Json& course) { return selects(definition, course); });
    return success({{"courses", selected}});
}

// Searches the lessons of every course, since the caller has only the lesson's id; an unknown id
// is refused and does not throw.
Json TestBackend::findTrack(std::string_view trackId) const {
    for (const auto& [courseId, lessons] : tracks)
        for (const Json& track : lessons)
            if (JsonUtil::text(track, "track_id") == trackId)
                return success({{"track", track}});
    return ServerAnswer::failure("not_found");
}

} // namespace fretzel::test
