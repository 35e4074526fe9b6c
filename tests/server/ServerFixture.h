/*
 * Gives the server tests a running server, a client runtime connected to it and calls that return
 * their answers directly. The application's own functions answer through callbacks, and await()
 * turns each into a plain return value by running the event loop until the callback has come. The
 * other helpers are built on it, some through the application's helpers and some by path, and
 * outcome() boils an answer down to one word for comparison.
 */
#pragma once

#include "context/AppContext.h"
#include "http/HttpCaller.h"
#include "support/LocalServer.h"
#include "support/RecordingPresenter.h"
#include "utils/ApiHelper.h"
#include "utils/JsonUtil.h"
#include "utils/LoginHelper.h"

#include <gmock/gmock.h>

namespace fretzel::test {

/// The application's client code against the real server, with calls that wait for their answers.
class ServerFixture : public testing::Test {
protected:
    static constexpr char ADA[] = "ada@example.com";
    static constexpr char BOB[] = "bob@example.com";
    // The spaces, '&', '=', '%', '+' and the letter outside ASCII have a meaning in form encoding
    // or must be escaped there, so a slip in the encoding would alter the password.
    static constexpr char PASSWORD[] = "six strings & a pick = 100%+ñ";

    ServerFixture() { server.connect(runtime); }

    // Answer cannot be deduced from the request, so callers name it unless it is Json.
    template <typename Answer = Json, typename Request>
    Answer await(const Request& request) {
        std::optional<Answer> answer;
        // Declared after answer and so destroyed first, because the callback keeps a reference to
        // answer.
        const Owner waiting;
        request(waiting, [&](Answer given) { answer = std::move(given); });
        // Throws where an ASSERT could not be used, as that returns without a value. The test
        // framework reports the exception as a failure.
        if (!runtime.spinUntil([&] { return answer.has_value(); }))
            throw std::runtime_error("no answer");
        return std::move(*answer);
    }

    HttpResponse send(const HttpRequest& request) {
        return await<HttpResponse>(
            [&](OwnerRef owner, auto done) { runtime.http().send(request, owner, done); });
    }

    Json get(const std::string& path, const Json& params = {}) {
        return await([&](OwnerRef owner, auto done) {
            HttpCaller().doJSONGet(server.address() + path, params, owner, done, false);
        });
    }

    Json post(const std::string& path, const Json& params) {
        return await([&](OwnerRef owner, auto done) {
            HttpCaller().doPost(server.address() + path, params, owner, done, false);
        });
    }

    /// Leaves the new account logged in.
    void signUp(const std::string& email, const std::optional<std::string>& stageName = std::nullopt) {
        // ASSERT needs a void function and leaves just this one, so a test goes on after a failed
        // sign-up.
        ASSERT_EQ(outcome(await([&](OwnerRef owner, auto done) {
                      LoginHelper::createUser(email, PASSWORD, stageName, owner, done);
                  })),
                  "success");
    }

    bool logIn(const std::string& email, const std::string& password) {
        return ServerAnswer::isSuccess(
            await([&](OwnerRef owner, auto done) { LoginHelper::login(email, password, owner, done); }));
    }

    Json profile() { return await(LoginHelper::getUserProfile); }

    Json updateProfile(const Json& props) {
        return await([&](OwnerRef owner, auto done) { ApiHelper::updateUserProfile(props, owner, done); });
    }

    Json categories() {
        return await([](OwnerRef owner, auto done) {
            ApiHelper::loadCatagories(owner, done, {{"action_suggest", true}});
        });
    }

    Json courses(const std::optional<std::string>& definition = std::nullopt) {
        return await([&](OwnerRef owner, auto done) { ApiHelper::loadCourses(owner, done, definition); })
            .at("courses");
    }

    Json lessons(int courseId) {
        return await([&](OwnerRef owner, auto done) { ApiHelper::loadTracks(courseId, owner, done); })
            .at("tracks");
    }

    // The id is taken as Json, so one found in an answer can be passed on as it is.
    void postScore(const Json& lessonId, int percent, int points, int tempo = 100) {
        ASSERT_EQ(outcome(post(
                      "/API/postScore/json",
                      {{"songID", lessonId}, {"score", percent}, {"total_score", points}, {"tempo", tempo}})),
                  "success");
    }

    // Goes through send() with a multipart body, so the answer arrives as text and is parsed here.
    Json upload(const Bytes& picture) {
        const HttpUpload file{"profileimage.png", "profileimage.png", picture};
        const auto url = server.address() + "/api/v2/upload_image?filename=profileimage.png";
        return Json::parse(send(HttpRequest::multipart(url, file)).body);
    }

    /// The error code of a failure, or else the status.
    static std::string outcome(const Json& answer) {
        // An answer with error "bad_request" and status "fail" gives "bad_request", one with just
        // the status "success" gives "success", and one with neither gives an empty string. The
        // answer must be an object.
        return answer.value("error", answer.value("status", ""));
    }

    // The server is built first and destroyed last, so it is there for as long as the runtime that
    // talks to it.
    LocalServer server;
    TestRuntime runtime;
    std::shared_ptr<RecordingPresenter> presenter = RecordingPresenter::install();
};

} // namespace fretzel::test
