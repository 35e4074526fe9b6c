/*
 * Turns epoch milliseconds or date text into a `Date`, and gives an empty optional for input it
 * cannot accept. Text is split into day, time and offset by one pattern, and the day is then tried
 * against a list of formats.
 */
#include "utils/DateUtil.h"

#include <array>
#include <ctime>
#include <iomanip>
#include <regex>
#include <sstream>

namespace fretzel::DateUtil {
namespace {

using namespace std::chrono;

constexpr std::array DAY_FORMATS{"%Y-%m-%d", "%Y/%m/%d", "%a, %d %b %Y", "%b %d, %Y"};
constexpr Date EARLIEST = sys_days(1y / January / 1);
constexpr Date END = sys_days(10000y / January / 1);
/// Longer than any date, and short enough for `std::regex`, which recurses for each character.
constexpr std::size_t MAX_LENGTH = 64;

std::optional<Date> parseDay(const std::string& text) {
    for (const char* format : DAY_FORMATS) {
        std::istringstream stream(text);
        // Month and day names are read in English whatever the global locale is.
        stream.imbue(std::locale::classic());
        std::tm fields{};
        stream >> std::get_time(&fields, format);
        // `tm` counts years from 1900 and months from 0. `day.ok()` then rejects days such as 30
        // February.
        const auto day = year(fields.tm_year + 1900) / (fields.tm_mon + 1) / fields.tm_mday;
        if (!stream.fail() && stream.peek() == EOF && day.ok())
            return sys_days(day);
    }
    return std::nullopt;
}

} // namespace

std::optional<Date> fromEpochMs(double milliseconds) {
    const sys_time<duration<double, std::milli>> date{duration<double, std::milli>(milliseconds)};
    // Checked before the cast, which could otherwise overflow. NaN fails both comparisons and is
    // refused as well.
    if (date >= EARLIEST && date < END)
        return time_point_cast<Date::duration>(date);
    return std::nullopt;
}

std::optional<Date> parse(const std::string& text) {
    enum Group { DAY = 1, HOURS, MINUTES, SECONDS, OFFSET_SIGN, OFFSET_HOURS, OFFSET_MINUTES };
    static const std::regex pattern(R"((.+?)(?:[T ]([01]?\d|2[0-3]):([0-5]\d)(?::([0-5]\d)(?:\.\d+)?)?)"
                                    R"( ?(?:Z|GMT|UTC)?(?:([+-])(\d\d):?(\d\d))?)?)");
    std::smatch match;
    if (text.size() > MAX_LENGTH || !std::regex_match(text, match, pattern))
        return std::nullopt;
    const auto day = parseDay(match[DAY]);
    if (!day)
        return std::nullopt;

    // Parts missing from the text count as 0, so a bare day means midnight.
    const auto number = [&match](Group group) { return match[group].matched ? std::stoi(match[group]) : 0; };
    const auto time = hours(number(HOURS)) + minutes(number(MINUTES)) + seconds(number(SECONDS));
    const auto offset = hours(number(OFFSET_HOURS)) + minutes(number(OFFSET_MINUTES));
    // The offset is taken away to reach UTC: 10:00+02:00 becomes 08:00, and 10:00-05:00 becomes
    // 15:00.
    return *day + time - (match[OFFSET_SIGN] == "-" ? -offset : offset);
}

} // namespace fretzel::DateUtil
