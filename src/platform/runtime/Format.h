#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace fretzel {

/// A moment, in milliseconds since the Unix epoch.
using Date = std::chrono::sys_time<std::chrono::milliseconds>;

/// Numbers and dates as text.
namespace Format {

/// The shortest decimal form that reads back as `value`, a whole number without a point: "3", "0.25".
/// The values that are no numbers read "NaN", "Infinity" and "-Infinity".
[[nodiscard]] std::string number(double value);

/// `value` rounded to a whole number, with the digit grouping of a locale such as "en_us" or "ru_RU".
[[nodiscard]] std::string wholeNumber(double value, std::string_view locale);

/// The day of `moment` in the device's time zone, in US English: "05 Mar, 2014".
[[nodiscard]] std::string date(Date moment);

/// Reads a date in the ISO 8601 or RFC 2822 form, or one like "2014-03-05 17:30:00", "2014/03/05",
/// "03/05/2014" or "Mar 5, 2014". Without a time zone it is the device's local time.
[[nodiscard]] std::optional<Date> parseDate(std::string_view text);

} // namespace Format
} // namespace fretzel
