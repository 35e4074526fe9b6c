#pragma once

#include <string_view>

/// The lexical rules of the lesson notation.
namespace fretzel::notation {

/// No number in a lesson is larger than this, either way. It is over eleven days in milliseconds, and the sum
/// or difference of two such numbers still fits an `int`.
inline constexpr int LARGEST_NUMBER = 1'000'000'000;

/// The whole number that `text` begins with, after any white space and a sign; 0 when it has no digits there.
[[nodiscard]] int readNumber(std::string_view text);

} // namespace fretzel::notation
