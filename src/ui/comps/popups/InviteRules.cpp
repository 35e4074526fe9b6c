#include "ui/comps/popups/InviteRules.h"

#include "platform/runtime/Text.h"
#include "utils/JsonUtil.h"

namespace fretzel::InviteRules {
namespace {

constexpr int DEFAULT_FIELD_COUNT = 3;
constexpr int MAX_FIELD_COUNT = 20;
constexpr std::size_t MIN_ADDRESS_LENGTH = 3;

} // namespace

int fieldCount(const Json& action) {
    const int count = JsonUtil::integer(action, "num_of_emails");
    return count > 0 ? std::min(count, MAX_FIELD_COUNT) : DEFAULT_FIELD_COUNT;
}

std::optional<std::string> firstFault(std::span<const std::string> addresses) {
    for (auto address = addresses.begin(); address != addresses.end(); ++address) {
        if (address->empty())
            return "Please fill-in all of the email fields.\nThanks!";
        if (Text::length(*address) < MIN_ADDRESS_LENGTH || address->find('@') == std::string::npos)
            return "The email address '" + *address +
                   "' is not valid. Please check it or enter another email address.";
        if (std::find(addresses.begin(), address, *address) != address)
            return "Please enter different email in each field";
    }
    return std::nullopt;
}

std::string alreadyRegisteredMessage(const Json& answer) {
    std::string message = "Following emails are already registered:";
    int position = 0;
    for (const Json& address : JsonUtil::array(answer, "existing_emails"))
        message += '\n' + std::to_string(++position) + ". " + JsonUtil::toText(address).value_or("");
    return message + "\n\nPlease add other email addresses instead. Thanks!";
}

} // namespace fretzel::InviteRules
