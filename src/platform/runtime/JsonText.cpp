#include "platform/runtime/JsonText.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace fretzel::JsonText {
namespace {

using Json = nlohmann::json;

bool isWithin(int depth, const Json& value) {
    if (!value.is_structured())
        return true;
    return depth > 0 && std::all_of(value.begin(), value.end(),
                                    [depth](const Json& member) { return isWithin(depth - 1, member); });
}

} // namespace

std::optional<Json> parse(std::string_view text, int maxDepth) {
    // Measured afterwards: given a callback, the parser takes quadratic time over a list of objects.
    Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded() || !isWithin(maxDepth, value))
        return std::nullopt;
    return std::make_optional(std::move(value));
}

std::string dump(const Json& value) {
    return value.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

} // namespace fretzel::JsonText
