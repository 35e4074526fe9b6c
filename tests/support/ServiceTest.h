#pragma once

#include "authenticate/AndroidFacebook.h"
#include "authenticate/AuthenticationService.h"
#include "context/AppContext.h"
#include "context/BuildSettings.h"
#include "http/HttpCaller.h"
#include "platform/runtime/Log.h"
#include "support/RecordingPresenter.h"
#include "support/TestBackend.h"

#include <gmock/gmock.h>

namespace fretzel::test {

/// The services below the screens, wired as at start-up, in front of a scripted server.
class ServiceTest : public testing::Test {
protected:
    static constexpr char SERVER[] = "https://server.test";

    ServiceTest() {
        BuildSettings settings = AppContext::settings();
        settings.serverName = SERVER;
        settings.pushSenderId = "123456789012";
        AppContext::setSettings(settings);
        AppContext::setAuthenticateService(service);
        HttpCaller::setHttpStartHandler(owner, [this](const LoaderParams& params) {
            overlays.push_back(params);
            presenter->preLoad(params.text.value_or(""));
        });
        HttpCaller::setHttpEndHandler(owner, [this] { presenter->postLoad(); });
        traced().connect(owner, [this](const std::string& line) { traceLines.push_back(line); });
    }

    /// A callback that appends to `answers`.
    AnswerCallback keepAnswer() {
        return [this](const Json& answer) { answers.push_back(answer); };
    }

    /// Lets the server answer everything that it does not hold back.
    void settle() { runtime.clock().runPending(); }

    TestRuntime runtime;
    TestHttp& http = runtime.http();
    TestSocialNetwork& social = runtime.socialNetwork();
    TestBackend backend{runtime};
    std::shared_ptr<RecordingPresenter> presenter = RecordingPresenter::install();
    std::shared_ptr<AuthenticationService> service =
        std::make_shared<AuthenticationService>(std::make_unique<AndroidFacebook>());

    std::vector<Json> answers;
    /// What the start hook was given, for each request that showed the busy overlay.
    std::vector<LoaderParams> overlays;
    std::vector<std::string> traceLines;
    Owner owner;
};

} // namespace fretzel::test
