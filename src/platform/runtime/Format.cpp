/*
 * Turns numbers and dates into text, and text into dates. Number formatting rests on `number`,
 * whose digits `wholeNumber` then groups. Parsing tries a fixed list of forms and takes the first
 * that fits, reading month names as US English whatever the system's language.
 */
#include "platform/runtime/Format.h"

#include "platform/runtime/QtConversions.h"

#include <QDateTime>
#include <QLocale>

#include <array>
#include <charconv>
#include <cmath>

namespace fretzel::Format {
namespace {

/// Sizes outside this range are written with an exponent.
constexpr double SMALLEST_PLAIN = 1e-6;
constexpr double LARGEST_PLAIN = 1e21;
constexpr std::size_t GROUP_SIZE = 3;

// With slashes and the year last, the month comes first: "03/05/2014" is the 5th of March.
constexpr std::array DATE_PATTERNS{"yyyy/M/d H:mm:ss",       "yyyy/M/d",   "M/d/yyyy H:mm:ss", "M/d/yyyy",
                                   "MMM d, yyyy h:mm:ss AP", "MMM d, yyyy"};

QLocale usEnglish() {
    return {QLocale::English, QLocale::UnitedStates};
}

QDateTime readDate(const QString& text) {
    for (const auto format : {Qt::ISODateWithMs, Qt::RFC2822Date})
        if (auto moment = QDateTime::fromString(text, format); moment.isValid())
            return moment;
    for (const char* pattern : DATE_PATTERNS)
        if (auto moment = usEnglish().toDateTime(text, QString::fromLatin1(pattern)); moment.isValid())
            return moment;
    return {};
}

} // namespace

std::string number(double value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    // Catches negative zero too, which would otherwise keep its sign.
    if (value == 0)
        return "0";
    const bool isPlain = std::abs(value) >= SMALLEST_PLAIN && std::abs(value) < LARGEST_PLAIN;
    std::array<char, 64> digits{};
    // Without a precision, `to_chars` writes the fewest digits that read back as the same value.
    const auto written = std::to_chars(digits.begin(), digits.end(), value,
                                       isPlain ? std::chars_format::fixed : std::chars_format::scientific);
    return {digits.begin(), written.ptr};
}

std::string wholeNumber(double value, std::string_view locale) {
    // Grouped here because Qt 6.4 leaves a separator out of long Spanish and Portuguese numbers.
    const auto separator = QLocale(toQString(locale)).groupSeparator().toStdString();
    auto text = number(std::round(value));
    // Also true for NaN and the infinities, whose names must not be grouped; nor can text with an
    // exponent be.
    if (!(std::abs(value) < LARGEST_PLAIN))
        return text;
    const std::size_t firstDigit = text.starts_with('-') ? 1 : 0;
    // Works from the right, so an insertion never shifts the places still to come: "1234567"
    // becomes "1234,567", then "1,234,567". The sign is not counted as a digit, so "-123" stays
    // whole.
    for (auto end = text.size(); end > firstDigit + GROUP_SIZE;)
        text.insert(end -= GROUP_SIZE, separator);
    return text;
}

std::string date(Date moment) {
    const auto local = QDateTime::fromMSecsSinceEpoch(moment.time_since_epoch().count());
    return usEnglish().toString(local, u"dd MMM, yyyy").toStdString();
}

std::optional<Date> parseDate(std::string_view text) {
    // HTTP dates name their zone "GMT", which Qt reads only as an offset.
    const auto moment = readDate(
        toQString(text).trimmed().replace(" GMT+", " +").replace(" GMT-", " -").replace(" GMT", " +0000"));
    if (!moment.isValid())
        return std::nullopt;
    return Date(std::chrono::milliseconds(moment.toMSecsSinceEpoch()));
}

} // namespace fretzel::Format
