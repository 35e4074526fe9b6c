/*
 * Looks up a server answer's error code in the dictionary to get a text for the user, and can show
 * it in a popup.
 */
#include "utils/ErrorUtils.h"

#include "context/AppContext.h"
#include "context/IPresenter.h"
#include "dictionary/Dictionary.h"
#include "http/ServerAnswer.h"

namespace fretzel {

std::string ErrorUtils::messageOf(const nlohmann::json& data) {
    std::string message = AppContext::getText(ServerAnswer::errorCode(data));
    // A failed lookup is recognised by this marker text, not by an empty string.
    if (message == Constants::DICTIONARY_STRING_NOT_FOUND)
        message = AppContext::getText(Dictionary::MSG_GENERAL_ERROR_TXT);
    return message;
}

void ErrorUtils::handleServerError(const nlohmann::json& data) {
    AppContext::presenter().showErrorPopup(messageOf(data));
}

} // namespace fretzel
