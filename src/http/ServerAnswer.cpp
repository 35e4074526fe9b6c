/*
 * Builds and classifies request answers by their status and error fields, so that callers can
 * handle the HTTP layer's own failures just like the server's.
 */
#include "http/ServerAnswer.h"

#include "context/Constants.h"
#include "utils/JsonUtil.h"

namespace fretzel::ServerAnswer {

Json failure(std::string_view code) {
    return {{Constants::STATUS, Constants::STATUS_FAIL}, {Constants::ERROR, code}};
}

bool isSuccess(const Json& answer) {
    return JsonUtil::text(answer, Constants::STATUS) == Constants::STATUS_SUCCESS;
}

bool isFailure(const Json& answer) {
    return JsonUtil::text(answer, Constants::STATUS) == Constants::STATUS_FAIL;
}

std::string errorCode(const Json& answer) {
    return JsonUtil::text(answer, Constants::ERROR);
}

bool isSessionExpired(const Json& answer) {
    // Both must hold: this error code under another status does not count.
    return isFailure(answer) && errorCode(answer) == Constants::NO_ACTIVE_SESSION;
}

bool isTransportFailure(const Json& answer) {
    // Goes by the error code alone, whatever the status.
    const std::string code = errorCode(answer);
    return code == IO_ERROR || code == UNREADABLE;
}

} // namespace fretzel::ServerAnswer
