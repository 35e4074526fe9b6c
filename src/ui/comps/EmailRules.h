#pragma once

#include <string_view>

/// What the account forms ask of an address before they send it. The rules only catch slips: nothing is
/// trimmed, and the server has the last word.
namespace fretzel::EmailRules {

/// Three characters or more, with an at sign anywhere.
[[nodiscard]] bool passesSignUp(std::string_view address);

/// Two characters or more before the first at sign.
[[nodiscard]] bool passesHelpRequest(std::string_view address);

} // namespace fretzel::EmailRules
