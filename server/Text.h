/*
 * Small helpers for text that comes from outside: one reads a bounded number, one strips blanks
 * from both ends, and one splits at white space. They hold no state.
 */
#pragma once

#include <charconv>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace fretzel::server {

/// The number that the whole of `text` spells, when it lies in `least`..`most`.
inline std::optional<int> wholeNumber(std::string_view text, int least, int most) {
    int value = 0;
    const char* const end = text.data() + text.size();
    // `from_chars` skips no blanks and takes no plus sign, so " 5" and "+5" fail. "12a" stops
    // before the end and fails too, as do empty text and a number too big for `int`.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end || value < least || value > most)
        return std::nullopt;
    return value;
}

inline std::string trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const auto first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(BLANKS) - first + 1));
}

inline std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string word; stream >> word;)
        result.push_back(word);
    return result;
}

} // namespace fretzel::server
