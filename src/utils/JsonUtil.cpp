/*
 * Reads JSON in two layers. The lookups find a key's value and fall back on a shared null, empty
 * object or empty array; the conversions turn one value of whatever type into a text, number or
 * flag. The readers that take a key and a default join the two.
 */
#include "utils/JsonUtil.h"

#include "platform/runtime/Format.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"

#include <charconv>
#include <cmath>

namespace fretzel::JsonUtil {
namespace {

// The whole trimmed text must be a number: " 12 " gives 12, but "12px" stops short of the end and
// gives 0. Empty and out-of-range texts leave `number` at its initial 0.
double spelledNumber(std::string_view text) {
    const std::string digits = Text::trim(text);
    const char* const end = digits.data() + digits.size();
    double number = 0;
    return std::from_chars(digits.data(), end, number).ptr == end ? number : 0;
}

} // namespace

bool has(const Json& record, std::string_view key) {
    return record.contains(key);
}

const Json& field(const Json& record, std::string_view key) {
    // Static because it is returned by reference and must outlive the call.
    static const Json null;
    const auto found = record.find(key);
    return found != record.end() ? *found : null;
}

const Json& object(const Json& record, std::string_view key) {
    static const Json empty = Json::object();
    const Json& value = field(record, key);
    return value.is_object() ? value : empty;
}

const Json& array(const Json& record, std::string_view key) {
    static const Json empty = Json::array();
    const Json& value = field(record, key);
    return value.is_array() ? value : empty;
}

std::optional<std::string> toText(const Json& value) {
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number_float())
        return Format::number(value.get<double>());
    if (value.is_number() || value.is_boolean())
        return dump(value);
    return std::nullopt;
}

double toNumber(const Json& value) {
    double number = 0;
    if (value.is_number())
        number = value.get<double>();
    else if (value.is_boolean())
        number = value.get<bool>() ? 1 : 0;
    else if (value.is_string())
        number = spelledNumber(value.get_ref<const std::string&>());
    // A text such as "inf" or "nan" parses in full, so it has to be caught here.
    return std::isfinite(number) ? number : 0;
}

// A text is judged by its length alone, so "0" and "false" are true. Objects and arrays are true
// even when empty.
bool toFlag(const Json& value) {
    if (value.is_string())
        return !value.get_ref<const std::string&>().empty();
    return value.is_structured() || toNumber(value) != 0;
}

std::optional<std::string> optionalText(const Json& record, std::string_view key) {
    return toText(field(record, key));
}

std::string text(const Json& record, std::string_view key, std::string_view absent) {
    return optionalText(record, key).value_or(std::string(absent));
}

double number(const Json& record, std::string_view key, double missing) {
    return has(record, key) ? toNumber(field(record, key)) : missing;
}

int integer(const Json& record, std::string_view key, int missing) {
    return toInt(number(record, key, missing));
}

bool flag(const Json& record, std::string_view key, bool missing) {
    return has(record, key) ? toFlag(field(record, key)) : missing;
}

Json toRecord(Json value) {
    return value.is_object() ? std::move(value) : Json::object();
}

} // namespace fretzel::JsonUtil
