/*
 * Sends a request and passes its answer on, unless the session has expired. The repeat after a
 * re-validation answers straight to `onAnswer`, so a second expiry cannot start a loop.
 */
#include "utils/SessionRetry.h"

#include "utils/LoginHelper.h"

namespace fretzel {

void SessionRetry::run(OwnerRef owner, Request request, AnswerCallback onAnswer,
                       std::function<void()> onSessionLost) {
    const auto repeat = [owner, request, onAnswer] { request(owner.guard(onAnswer)); };
    request(owner.guard([=](const nlohmann::json& answer) {
        if (ServerAnswer::isSessionExpired(answer))
            LoginHelper::reValidateSession(owner, repeat, onSessionLost);
        else
            onAnswer(answer);
    }));
}

} // namespace fretzel
