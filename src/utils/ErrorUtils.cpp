#include "utils/ErrorUtils.h"

#include "context/AppContext.h"
#include "context/IPresenter.h"
#include "dictionary/Dictionary.h"
#include "http/ServerAnswer.h"

namespace fretzel {

void ErrorUtils::handleServerError(const nlohmann::json& data) {
    std::string message = AppContext::getText(ServerAnswer::errorCode(data));
    if (message == Constants::DICTIONARY_STRING_NOT_FOUND)
        message = AppContext::getText(Dictionary::MSG_GENERAL_ERROR_TXT);
    AppContext::presenter().showErrorPopup(message);
}

} // namespace fretzel
