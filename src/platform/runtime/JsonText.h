#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

/// JSON to and from text, without exceptions.
namespace fretzel::JsonText {

/// Absent when `text` is not JSON, or is nested more than `maxDepth` deep: copying and writing JSON recurse,
/// so a text from outside could otherwise exhaust the stack.
[[nodiscard]] std::optional<nlohmann::json> parse(std::string_view text, int maxDepth = 64);

/// Compact JSON text; bytes that are not UTF-8 become U+FFFD.
[[nodiscard]] std::string dump(const nlohmann::json& value);

} // namespace fretzel::JsonText
