#pragma once

#include "http/ServerAnswer.h"
#include "platform/runtime/Owner.h"

#include <functional>

namespace fretzel {

/// The road of the catalogue's loads, which outlast an expired session:
///
///     SessionRetry::run(this, [this](AnswerCallback done) { ApiHelper::loadCourses(this, done); },
///                       [this](const nlohmann::json& answer) { ... }, [this] { navToWelcomeScreen(); });
class SessionRetry {
public:
    /// Sends one request and hands its answer to the given callback.
    using Request = std::function<void(AnswerCallback)>;

    SessionRetry() = delete;

    /// Runs `request`; when the session has expired, re-validates it and runs `request` once more. Ends in
    /// either `onAnswer`, with the last answer whatever it is, or `onSessionLost`, when the re-validation
    /// failed. None of the three is called after `owner` has ended.
    static void run(OwnerRef owner, Request request, AnswerCallback onAnswer,
                    std::function<void()> onSessionLost);
};

} // namespace fretzel
