#include "ui/comps/EmailRules.h"

#include "platform/runtime/Text.h"

namespace fretzel::EmailRules {
namespace {
constexpr std::size_t MIN_LENGTH = 3;
constexpr std::size_t MIN_NAME_LENGTH = 2;
} // namespace

bool passesSignUp(std::string_view address) {
    return Text::length(address) >= MIN_LENGTH && address.find('@') != std::string_view::npos;
}

bool passesHelpRequest(std::string_view address) {
    const std::size_t at = address.find('@');
    return at != std::string_view::npos && Text::length(address.substr(0, at)) >= MIN_NAME_LENGTH;
}

} // namespace fretzel::EmailRules
