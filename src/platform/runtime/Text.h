#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Operations on UTF-8 text. Lengths and positions count characters (code points), not bytes.
namespace fretzel::Text {

[[nodiscard]] std::size_t length(std::string_view text);

/// At most `count` characters from the character `first` on; empty when the text ends before it.
[[nodiscard]] std::string substring(std::string_view text, std::size_t first,
                                    std::size_t count = std::string::npos);

[[nodiscard]] std::string toUpper(std::string_view text);
[[nodiscard]] std::string toLower(std::string_view text);

/// Without the white space at both ends.
[[nodiscard]] std::string trim(std::string_view text);

/// The pieces between the separators, empty ones included: an empty text has one piece.
[[nodiscard]] std::vector<std::string> split(std::string_view text, char separator);

} // namespace fretzel::Text
