#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <span>
#include <string>

/// The rules of the invitation by e-mail.
namespace fretzel::InviteRules {

/// How many addresses the server's action asks for: from 1 to 20, and 3 unless it names a positive number.
[[nodiscard]] int fieldCount(const nlohmann::json& action);

/// The message for the first address that is empty, malformed or a repeat; none when all may be sent.
[[nodiscard]] std::optional<std::string> firstFault(std::span<const std::string> addresses);

/// The message for an answer that refuses addresses because they have accounts already.
[[nodiscard]] std::string alreadyRegisteredMessage(const nlohmann::json& answer);

} // namespace fretzel::InviteRules
