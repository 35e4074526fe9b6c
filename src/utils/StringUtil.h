#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fretzel::StringUtil {

/// `text` without the white space at its start and end.
std::string trim(std::string_view text);

/// The pieces between the separators, empty ones included: always one more than there are separators.
std::vector<std::string> split(std::string_view text, char separator);

/// `text` percent-encoded, so that it stays one segment of an address's path whatever it holds.
std::string encodePathSegment(std::string_view text);

} // namespace fretzel::StringUtil
