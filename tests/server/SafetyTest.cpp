/*
 * Sends a local server requests that the application itself would not send: without a session,
 * with faulty values, with odd paths or with unusual headers. It checks the error given and, for
 * the faulty values, that the account's data stays the same. Most requests go through the client
 * calls of ServerFixture, while rawRequest() writes its bytes straight to a socket. The last two
 * tests cover a port already in use and stopping with a client connected.
 */
#include "server/ServerFixture.h"

#include <QTcpSocket>
#include <QUrl>

namespace fretzel::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

using ServerSafetyTest = ServerFixture;

/// The status line for a request sent as it is: an HTTP client would tidy it first.
std::string rawRequest(const std::string& address, const std::string& request) {
    const QUrl url(address.c_str());
    QTcpSocket socket;
    socket.connectToHost(url.host(), static_cast<quint16>(url.port()));
    // connectToHost() returns before the connection stands. The socket buffers what is written
    // until then, and the event loop in spinUntil() sends it.
    socket.write(request.c_str());
    EXPECT_TRUE(spinUntil([&] { return socket.canReadLine(); }));
    // After a timeout this is an empty line, which fails the callers' comparisons too.
    return socket.readLine().toStdString();
}

// Each header passed in must end with its own line break, because the one added here is the blank
// line that closes the headers.
std::string rawGet(const std::string& address, const std::string& path, const std::string& headers = "") {
    return rawRequest(address, "GET " + path + " HTTP/1.1\r\n" + headers + "\r\n");
}

TEST_F(ServerSafetyTest, AnswersNothingPersonalWithoutASession) {
    for (const char* path :
         {"/api/v2/user/profile", "/api/v2/course/category.json", "/api/v2/course.json",
          "/api/v2/course/10/track.json", "/api/v2/track/1010", "/api/v2/leaderboard.json"})
        EXPECT_EQ(outcome(get(path)), "no_active_session") << path;
    // The parameters name an existing lesson, so that the missing session is the reason for the
    // refusal.
    for (const char* path : {"/api/v2/user/profile.json", "/api/v2/upload_image", "/API/endTune/json",
                             "/API/postScore/json", "/API/postScoreToFBWall", "/API/postCourseToFBMobile"})
        EXPECT_EQ(outcome(post(path, {{"songID", 1010}})), "no_active_session") << path;
}

TEST_F(ServerSafetyTest, AMalformedRequestFailsAndChangesNothing) {
    signUp(ADA, "Ada");
    // A fresh snapshot on each call, taken once before the faulty requests and once after them.
    const auto state = [&] { return Json::array({profile().at("user"), categories(), courses()}); };
    const Json before = state();

    const Json goodScore = {{"songID", 1010}, {"score", 80}, {"total_score", 900}, {"tempo", 100}};
    // Each fault is laid over a good score, so just one field is wrong at a time.
    for (const Json& fault : std::vector<Json>{{{"songID", 999}},
                                               {{"songID", "1010 OR 1=1"}},
                                               {{"score", -1}},
                                               {{"score", 5000}},
                                               {{"score", nullptr}},
                                               {{"total_score", "99999999999999999999"}},
                                               {{"tempo", 60}}}) {
        Json score = goodScore;
        // A null in a merge patch removes the key, so the fault with a null score tests a request
        // without any score.
        score.merge_patch(fault);
        EXPECT_THAT(outcome(post("/API/postScore/json", score)), testing::AnyOf("bad_request", "not_found"))
            << fault;
    }

    // Brackets nested 50,000 deep, balanced and thus well formed, which a parser that recurses
    // without a limit could not get through.
    const std::string deep = R"({"stage_name":)" + std::string(50'000, '[') + std::string(50'000, ']') + "}";
    for (const std::string& change : std::vector<std::string>{
             "", "[]", "{", deep, R"({"email":"eve@example.com"})", R"({"stage_name":7})",
             R"({"change_password":"x"})", R"({"change_password":{"new":"x"}})",
             R"({"action":{"invite_by_email":["cy@example.com",3]}})"})
        EXPECT_EQ(outcome(post("/api/v2/user/profile.json", {{"profile", change}})), "bad_request")
            << change.substr(0, 50);

    for (const char* definition : {"x", R"({"course":[]})", R"({"course":[{"id":10}]})"})
        EXPECT_EQ(outcome(get("/api/v2/course.json", {{"definition", definition}})), "bad_request")
            << definition;
    for (const char* path : {"/api/v2/course/11/track.json", "/api/v2/track/11", "/nothing"})
        EXPECT_EQ(outcome(Json::parse(send(HttpRequest::get(server.address() + path)).body)), "not_found")
            << path;

    EXPECT_EQ(state(), before);
    // One of the changes above invites a valid address followed by a number. Mail to the first
    // would show that the list had been partly carried out.
    EXPECT_THAT(server.mail(), testing::IsEmpty());
}

TEST_F(ServerSafetyTest, ThePlainPortServesBackingTracksAndNothingElse) {
    // Proves that the port serves files at all, so that the 404 answers below mean something.
    EXPECT_THAT(rawGet(server.mediaAddress(), "/mp3/1010.mp3"), StartsWith("HTTP/1.1 200"));
    // The paths climb out of the folder plainly and with the dots or the slash percent-encoded
    // (%2e is a dot, %2f a slash). The others name things that this port does not offer.
    for (const char* path : {"/mp3/../chords.txt", "/mp3/%2e%2e/chords.txt", "/mp3/..%2fchords.txt",
                             "/mp3/../../../../../../../../../etc/passwd", "/mp3//etc/passwd", "/chords.txt",
                             "/api/v2/course.json", "/appAssets/generalCourseIcons/default.png"})
        EXPECT_THAT(rawGet(server.mediaAddress(), path), StartsWith("HTTP/1.1 404")) << path;
}

TEST_F(ServerSafetyTest, ASmallRequestCannotFillTheMemory) {
    // Three overlapping ranges would each ask for the whole file. Status 200 in place of 206 shows
    // that the header is not followed.
    EXPECT_THAT(rawGet(server.mediaAddress(), "/mp3/1010.mp3", "Range: bytes=0-,0-,0-\r\n"),
                StartsWith("HTTP/1.1 200"));
    // Bodies of unknown size. Had the server read these, it would have gone on to find no such path.
    for (const std::string rest : {"Content-Encoding: gzip\r\nContent-Length: 0\r\n\r\n",
                                   "Transfer-Encoding: chunked\r\n\r\n1\r\na\r\n0\r\n\r\n"})
        EXPECT_THAT(rawRequest(server.mediaAddress(), "POST /nothing HTTP/1.1\r\n" + rest),
                    StartsWith("HTTP/1.1 400"))
            << rest;
}

TEST_F(ServerSafetyTest, ATakenPortIsAClearError) {
    EXPECT_THAT([&] { LocalServer second(server.port()); },
                testing::ThrowsMessage<std::runtime_error>(
                    HasSubstr("cannot listen on port " + std::to_string(server.port()))));
}

TEST_F(ServerSafetyTest, StopsWhenAskedWhileAClientIsConnected) {
    // Signing up makes the client talk to the server before it is told to stop.
    signUp(ADA);
    EXPECT_TRUE(server.terminate());
}

} // namespace
} // namespace fretzel::test
