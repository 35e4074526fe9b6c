/*
 * Reads the notation's numbers leniently: "400}" gives 400, and text without leading digits gives
 * 0.
 */
#include "model/NotationText.h"

#include <algorithm>
#include <cstdint>

namespace fretzel::notation {

int readNumber(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    std::int64_t number = 0;
    // Capping after each digit keeps the next multiplication within 64 bits, however long the text
    // is.
    for (const char digit : text.substr(0, text.find_first_not_of("0123456789")))
        number = std::min<std::int64_t>(number * 10 + (digit - '0'), LARGEST_NUMBER);
    return static_cast<int>(negative ? -number : number);
}

} // namespace fretzel::notation
