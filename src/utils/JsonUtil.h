#pragma once

#include "platform/runtime/JsonText.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace fretzel {

using Json = nlohmann::json;

/// Readers for JSON that came from outside. Each has an answer for every input, and none throws: a `record`
/// that is no object simply has no keys. A returned reference lives as long as `record`.
namespace JsonUtil {

using JsonText::dump;
using JsonText::parse;

/// A key whose value is null is present.
bool has(const Json& record, std::string_view key);
/// Null when the key is missing.
const Json& field(const Json& record, std::string_view key);
/// Empty when the key is missing or holds anything else.
const Json& object(const Json& record, std::string_view key);
const Json& array(const Json& record, std::string_view key);

/// A number or flag reads as its text; null, objects and arrays are absent.
std::optional<std::string> toText(const Json& value);
/// Always finite. A text reads as the number it spells, true as 1, and anything else as 0.
double toNumber(const Json& value);
/// False for null, false, 0 and the empty text.
bool toFlag(const Json& value);

// A key's value, converted as above. `missing` stands in for a missing key, not for a null value.

std::optional<std::string> optionalText(const Json& record, std::string_view key);
/// `absent` stands in wherever `optionalText` has no text.
std::string text(const Json& record, std::string_view key, std::string_view absent = {});
double number(const Json& record, std::string_view key, double missing = 0);
/// A fraction is cut toward zero.
int integer(const Json& record, std::string_view key, int missing = 0);
bool flag(const Json& record, std::string_view key, bool missing = false);

/// `value` if it is an object, or else an empty one: something that keys can safely be written into.
Json toRecord(Json value);

} // namespace JsonUtil
} // namespace fretzel
