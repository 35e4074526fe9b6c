/*
 * Checks HttpCaller against a fake HTTP layer that holds each request until the test answers it.
 * The fixture's start and end handlers and the callbacks from record() write to one list of
 * events, so a single comparison covers both what happened and in which order. The cases cover
 * query encoding, the mapping of status and body to an answer, overlapping requests, owners that
 * are gone, and pictures.
 */
#include "http/HttpCaller.h"

#include "platform/runtime/Bitmap.h"
#include "support/TestRuntime.h"
#include "utils/JsonUtil.h"

#include <gmock/gmock.h>

namespace fretzel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char URL[] = "https://server.test/path";
// Compared with the text of dump(), so the order of the keys and the lack of spaces matter.
constexpr char IO_ERROR[] = R"({"error":"ioError","status":"fail"})";
constexpr char UNREADABLE[] = R"({"error":"complete","status":"fail"})";

class HttpCallerTest : public testing::Test {
protected:
    HttpCallerTest() {
        HttpCaller::setHttpStartHandler(owner, [this](const LoaderParams& params) {
            events.push_back("start " + params.text.value_or("-"));
        });
        HttpCaller::setHttpEndHandler(owner, [this] { events.emplace_back("end"); });
    }

    // The answer is dumped as JSON, so a plain text shows up in quotes.
    AnswerCallback record(std::string prefix = {}) {
        return [this, prefix](const Json& answer) { events.push_back(prefix + answer.dump()); };
    }

    TestRuntime runtime;
    TestHttp& http = runtime.http();
    std::vector<std::string> events;
    // Declared last and so destroyed first, while the events that its callbacks write to still
    // exist.
    Owner owner;
};

TEST_F(HttpCallerTest, WritesQueries) {
    // Keys come out sorted, whatever order they were given in, and each pair ends in "&". No
    // parameters at all still leave the "?". Text is percent-encoded byte by byte in UTF-8, so "é"
    // becomes %C3%A9, and 75.0 loses its fraction.
    const std::pair<Json, const char*> cases[] = {
        {nullptr, "?"},
        {Json::object(), "?"},
        {{{"locale", "en_us"}, {"data", R"({"a":true})"}}, "?data=%7B%22a%22%3Atrue%7D&locale=en_us&"},
        {{{"a b", "x&y=z?#+é"}}, "?a%20b=x%26y%3Dz%3F%23%2B%C3%A9&"},
        {{{"a", 75.0}, {"b", 0.1}, {"c", -3}, {"d", false}, {"e", nullptr}},
         "?a=75&b=0.1&c=-3&d=false&e=null&"},
    };
    for (const auto& [params, query] : cases) {
        HttpCaller().doJSONGet(URL, params, owner, {});
        EXPECT_EQ(http.last().url, std::string(URL) + query);
        EXPECT_EQ(http.last().method, HttpRequest::Method::Get);
    }
}

TEST_F(HttpCallerTest, EveryOutcomeEndsTheOverlayAndThenAnswersWithAnObject) {
    const std::string refusal = R"({"error":"no_active_session","status":"fail"})";
    // Balanced JSON, but 100,000 levels deep; it has to be turned down like a broken body, as code
    // that recurses through it, such as dump(), could run out of stack.
    const std::string tooDeep = R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    // With status 200 the body decides, and anything but a readable object becomes "complete". A
    // 401 passes its object on unchanged, while a 500 becomes "ioError" even with a well-formed
    // success in its body. Status 0 stands for no HTTP answer.
    const struct {
        int status;
        std::string body;
        std::string answer;
    } cases[] = {
        {200, R"({"status":"success"})", R"({"status":"success"})"},
        {200, "", UNREADABLE},
        {200, "<html>", UNREADABLE},
        {200, "[1]", UNREADABLE},
        {200, "null", UNREADABLE},
        {200, "{\"a\":\"\xFF\"}", UNREADABLE},
        {200, tooDeep, UNREADABLE},
        {0, "", IO_ERROR},
        {401, refusal, refusal},
        {500, R"({"status":"success"})", IO_ERROR},
        {502, "Bad Gateway", IO_ERROR},
    };
    for (const auto& [status, body, answer] : cases) {
        for (const auto send : {&HttpCaller::doJSONGet, &HttpCaller::doPost}) {
            events.clear();
            (HttpCaller().*send)(URL, nullptr, owner, record(), true, {"Wait", 0.95});
            http.last().answer(body, status);
            // The end must come before the answer, so that a callback that starts another request
            // does not have its new overlay ended by the old one.
            EXPECT_THAT(events, ElementsAre("start Wait", "end", answer))
                << status << ' ' << body.substr(0, 20);
        }
    }
}

TEST_F(HttpCallerTest, RawGetAnswersTheTextAndOverlappingRequestsKeepTheirCallbacks) {
    HttpCaller().doGet(URL, nullptr, owner, record("first "), false);
    HttpCaller().doGet(URL, nullptr, owner, record("second "), false);
    // Answered in reverse order, to show that each answer finds its own callback. The final false
    // of doGet keeps start and end out of the events.
    http.requests()[1].answer("<p>Bye");
    http.requests()[0].fail();
    EXPECT_THAT(events, ElementsAre(R"(second "<p>Bye")", std::string("first ") + IO_ERROR));
}

TEST_F(HttpCallerTest, OverlayGoesWhenNobodyHearsTheAnswer) {
    HttpCaller().doPost(URL, nullptr, owner, {});
    http.last().answer("{}");
    // The temporary owner dies with this statement, before the answer comes, so record() must stay
    // silent while the end handler still runs.
    HttpCaller().doJSONGet(URL, nullptr, Owner(), record());
    http.last().answer("{}");
    EXPECT_THAT(events, ElementsAre("start -", "end", "start -", "end"));
}

TEST_F(HttpCallerTest, PictureArrivesDecodedOrIsReportedMissing) {
    const Bytes png = Bitmap(3, 2, 0x00BCD6).encodePng();
    // The 404 carries a valid picture, which shows that the status counts and not just whether the
    // bytes decode.
    const std::pair<HttpResponse, const char*> cases[] = {{{200, png}, "3 wide"},
                                                          {{404, png}, "missing"},
                                                          {{200, toBytes("<html>")}, "missing"},
                                                          {{}, "missing"}};
    for (const auto& [response, outcome] : cases) {
        events.clear();
        HttpCaller().doGetBitmap(
            URL, owner,
            [&](const Bitmap& picture) { events.push_back(std::to_string(picture.width()) + " wide"); },
            [&] { events.emplace_back("missing"); });
        EXPECT_EQ(http.last().url, URL);
        http.last().respond(response);
        EXPECT_THAT(events, ElementsAre(outcome));
    }

    events.clear();
    // Without a callback for a missing picture, a failure passes silently.
    HttpCaller().doGetBitmap(URL, owner, [&](const Bitmap&) { events.emplace_back("picture"); });
    http.last().fail();
    EXPECT_THAT(events, IsEmpty());
}

} // namespace
} // namespace fretzel::test
