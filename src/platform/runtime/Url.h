#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fretzel {

/// The names and values of a query or a form, in order.
using FormFields = std::vector<std::pair<std::string, std::string>>;

namespace Url {

/// Percent-encodes every byte outside the unreserved set (letters, digits and "-._~").
[[nodiscard]] std::string encode(std::string_view text);

/// Undoes the encoding of a form's name or value, in which "+" stands for a blank too.
[[nodiscard]] std::string decode(std::string_view text);

/// "name=value&name=value", encoded.
[[nodiscard]] std::string encodeForm(const FormFields& fields);
[[nodiscard]] FormFields decodeForm(std::string_view form);

} // namespace Url
} // namespace fretzel
