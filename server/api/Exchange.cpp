/*
 * Reads the string fields of one request as text, whole numbers or JSON objects. Each check that
 * fails throws a `BAD_REQUEST` refusal, so a handler gets a usable value or none.
 */
#include "api/Exchange.h"

#include "Text.h"
#include "api/Refusal.h"

namespace fretzel::server {

// The reference points into `fields`, so it lasts only as long as that entry does.
const std::string& Exchange::text(const std::string& name) const {
    const auto found = fields.find(name);
    if (found == fields.end())
        throw Refusal(error::BAD_REQUEST);
    return found->second;
}

std::string Exchange::textOr(const std::string& name, const std::string& fallback) const {
    return fields.contains(name) ? text(name) : fallback;
}

int Exchange::number(const std::string& name, int most) const {
    const auto value = wholeNumber(text(name), 0, most);
    if (!value)
        throw Refusal(error::BAD_REQUEST);
    return *value;
}

nlohmann::json Exchange::object(const std::string& name) const {
    // Copying and comparing JSON recurse, so deep nesting could overflow the stack.
    const auto limitDepth = [](int depth, nlohmann::json::parse_event_t, const nlohmann::json&) {
        constexpr int DEEPEST = 8;
        if (depth > DEEPEST)
            throw Refusal(error::BAD_REQUEST);
        return true;
    };
    // With exceptions off, malformed text parses to a discarded value, which is no object and so
    // is refused below.
    auto value = nlohmann::json::parse(textOr(name, "{}"), limitDepth, false);
    if (!value.is_object())
        throw Refusal(error::BAD_REQUEST);
    return value;
}

} // namespace fretzel::server
