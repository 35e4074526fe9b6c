/*
 * Reads a course's optional values out of its JSON record on each call, without caching them. A
 * date or a colour set that cannot be used comes back absent, not in part.
 */
#include "model/UserCourse.h"

#include "context/AppContext.h"
#include "platform/runtime/Text.h"

#include <algorithm>
#include <cmath>

namespace fretzel {
namespace {

constexpr std::size_t COLOR_DIGITS = 6;
/// The end of the year 9999: a number beyond it is no date.
constexpr double MAX_EPOCH_MS = 253'402'300'799'999;

std::optional<Date> dateFromEpoch(double milliseconds) {
    // The range is checked before the cast, because converting a double that the integer cannot
    // hold is undefined.
    if (std::abs(milliseconds) > MAX_EPOCH_MS)
        return std::nullopt;
    return Date(Date::duration(static_cast<Date::rep>(milliseconds)));
}

// A leading hash sign makes seven characters, so `#D6009E` is refused while `d6009e` passes.
bool isColor(const std::string& text) {
    return text.size() == COLOR_DIGITS &&
           text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

} // namespace

std::optional<std::string> UserCourse::artist() const {
    if (!JsonUtil::has(data(), "artist"))
        return std::nullopt;
    const std::string name = JsonUtil::text(data(), "artist");
    return name.empty() ? DEFAULT_ARTIST : name;
}

std::optional<Date> UserCourse::lastPlayed() const {
    const Json& value = JsonUtil::field(data(), "last_played");
    if (value.is_number())
        return dateFromEpoch(JsonUtil::toNumber(value));
    if (value.is_string())
        return Format::parseDate(value.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<UserCourse::StringColors> UserCourse::playerCustomStringColors() const {
    if (AppContext::customTheme() == Constants::THEME_KX)
        return StringColors{"D6009E", "60DD49", "FF9338", "00AACC", "FFED38", "FC074F"};

    const auto pieces = Text::split(JsonUtil::text(ui(), "PLAYER_STRINGS_COLOR"), ',');
    StringColors colors;
    // The count is checked before the copy, which would otherwise write past the end of the fixed
    // array.
    if (pieces.size() != colors.size())
        return std::nullopt;
    // Trimming comes before the colour test, so a space after a comma does no harm.
    std::ranges::transform(pieces, colors.begin(), Text::trim);
    return std::ranges::all_of(colors, isColor) ? std::optional(colors) : std::nullopt;
}

} // namespace fretzel
