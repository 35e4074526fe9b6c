#pragma once

#include "support/TestRuntime.h"
#include "utils/JsonUtil.h"

#include <limits>
#include <map>

namespace fretzel::test {

/// A scripted server behind the test runtime's HTTP client, with one account and a small catalogue. Its
/// answers arrive when the clock next runs. A test edits the public records, replaces an endpoint's answer or
/// holds it back; the requests are in `runtime.http()`, where the endpoints below serve as address parts too.
///
/// Every address that ends in ".png" gets a picture, and every ".mp3" a sound of `trackLength`.
class TestBackend {
public:
    // The endpoints, as parts of an address.
    static constexpr char LOGIN[] = "/j_spring_security_check";
    static constexpr char LOGOUT[] = "/j_spring_security_logout";
    static constexpr char SOCIAL_LOGIN[] = "/j_spring_facebook_security_check";
    static constexpr char CREATE_USER[] = "/API/mobile/createUser";
    static constexpr char RESET_PASSWORD[] = "/resetEmail";
    static constexpr char SUPPORT_MAIL[] = "/API/sendMail";
    static constexpr char PROFILE[] = "/api/v2/user/profile?";
    static constexpr char UPDATE_PROFILE[] = "/api/v2/user/profile.json";
    static constexpr char UPLOAD_IMAGE[] = "/api/v2/upload_image";
    static constexpr char CATEGORIES[] = "/api/v2/course/category.json";
    static constexpr char COURSES[] = "/api/v2/course.json";
    static constexpr char TRACKS[] = "/track.json";
    static constexpr char TRACK[] = "/api/v2/track/";
    static constexpr char LEADERBOARD[] = "/api/v2/leaderboard.json";
    static constexpr char START_TRACK[] = "/API/endTune/json";
    static constexpr char POST_SCORE[] = "/API/postScore/json";
    static constexpr char SHARE_SCORE[] = "/API/postScoreToFBWall";
    static constexpr char SHARE_COURSE[] = "/API/postCourseToFBMobile";
    static constexpr char PICTURES[] = ".png";
    static constexpr char SOUNDS[] = ".mp3";

    static constexpr char EMAIL[] = "ada@example.com";
    static constexpr char PASSWORD[] = "six strings&more";
    /// The one social-network token that opens a session.
    static constexpr char SOCIAL_TOKEN[] = "social-token-7f3a";

    explicit TestBackend(TestRuntime& runtime);
    TestBackend(const TestBackend&) = delete;
    TestBackend& operator=(const TestBackend&) = delete;

    /// Leaves the application as a login does: with a session, a user, a scoring and a stored login.
    void signIn();
    /// Makes one of `courses` the open course, with its lessons, and the one at `lesson` the current track.
    void openLesson(int courseId, std::size_t lesson = 0);

    /// Gives `body` to the endpoint's next `times` requests in place of the usual answer.
    void answer(const std::string& endpoint, const Json& body, int times = ALWAYS);
    /// The same with the server's refusal, and with a transport failure.
    void refuse(const std::string& endpoint, std::string_view errorCode, int times = ALWAYS);
    void disconnect(const std::string& endpoint, int times = ALWAYS);
    /// Gives `response` to the request of that number, counted from 1 in the order of `paths`, whatever its
    /// endpoint, in place of every other answer.
    void spoil(std::size_t number, HttpResponse response);

    /// Keeps the endpoint's requests waiting until `release`, which answers them in order.
    void hold(const std::string& endpoint);
    void release(const std::string& endpoint);
    /// The requests that the held endpoints keep waiting, oldest first for each endpoint.
    [[nodiscard]] const std::map<std::string, std::vector<SentRequest*>>& waiting() const { return _held; }
    /// Answers the endpoint's waiting request at `index` alone; the endpoint stays held.
    void releaseOne(const std::string& endpoint, std::size_t index);

    /// The paths of all requests so far, in order.
    [[nodiscard]] std::vector<std::string> paths() const;

    /// False answers "no_active_session" wherever a session is needed. Logins set it and the logout clears
    /// it.
    bool hasSession = false;
    /// The profile answer. Its user's "email" and its "password" are what the form login takes.
    Json profile;
    /// The categories answer; a test adds "action" or "last_track" to it.
    Json categories;
    /// Every course record. A category's definition selects them by "genre", or by "progress" for the user's.
    Json courses;
    /// The lesson records by course id.
    std::map<int, Json> tracks;
    /// The leaderboard's entries, best first.
    Json leaders;
    /// In milliseconds.
    double trackLength = 8'000;

private:
    static constexpr int ALWAYS = std::numeric_limits<int>::max();

    struct Override {
        HttpResponse response;
        int times = 0;
    };

    void serve(const std::string& endpoint, TestHttp::Route usual);
    void serveJson(const std::string& endpoint, bool needsSession, std::function<Json(SentRequest&)> usual);
    void serveAccount();
    void serveCatalogue();
    void respond(const std::string& endpoint, SentRequest& request);

    [[nodiscard]] Json openSession(bool isAccepted, bool isSocial, std::string_view errorCode);
    [[nodiscard]] Json updateProfile(const Json& props);
    [[nodiscard]] Json selectCourses(const Json& definition) const;
    [[nodiscard]] Json findTrack(std::string_view trackId) const;

    TestRuntime& _runtime;
    std::map<std::string, TestHttp::Route> _usual;
    std::map<std::string, Override> _overrides;
    std::map<std::string, std::vector<SentRequest*>> _held;
    /// The index in `paths` of the spoilt request, and its answer.
    std::optional<std::pair<std::size_t, HttpResponse>> _spoilt;
};

} // namespace fretzel::test
