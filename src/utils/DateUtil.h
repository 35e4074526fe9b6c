#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace fretzel::DateUtil {

using Date = std::chrono::sys_time<std::chrono::milliseconds>;

/// Absent outside the years 1 to 9999.
std::optional<Date> fromEpochMs(double milliseconds);

/// Reads a date as servers write it: "2014-03-09" or "2014/03/09", either with a time after a "T" or a blank;
/// "Sun, 09 Mar 2014 17:05:00 GMT"; or "Mar 9, 2014". It is in UTC unless an offset such as "+02:00" follows.
std::optional<Date> parse(const std::string& text);

} // namespace fretzel::DateUtil
