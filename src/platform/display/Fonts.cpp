/*
 * Turns a text format into a `QFont` by looking its font name up in a table of embedded and device
 * faces.
 */
#include "platform/display/Fonts.h"

#include <QFont>

#include <algorithm>
#include <array>
#include <string_view>

namespace fretzel {
namespace {

constexpr const char* DEVICE_DEFAULT = "Roboto";

struct Family {
    std::string_view name;
    const char* embeddedFace;
    const char* deviceFace;
    bool alwaysBold;
};

constexpr std::array FAMILIES{
    Family{"Anton", "Roboto Condensed", "Roboto Condensed", true},
    Family{"RopaSans", "Roboto Condensed", "Roboto Condensed", false},
    Family{"HelveticaNeueLt", "Roboto", "Roboto", false},
    Family{"Helvetica", "Roboto", "Roboto", false},
    // The script face has no Cyrillic letters. A narrow one stands in, whose justified lines gape less.
    Family{"LouisvilleScript", "Dancing Script", "Roboto Condensed", false},
};

} // namespace

QFont fontFor(const TextFormat& format) {
    // The match is exact, including case. An unknown name gets the default face for both kinds and
    // is bold only on request.
    const auto* found = std::ranges::find(FAMILIES, format.font, &Family::name);
    const Family family =
        found != FAMILIES.end() ? *found : Family{{}, DEVICE_DEFAULT, DEVICE_DEFAULT, false};

    QFont font;
    font.setFamilies({format.embedFonts ? family.embeddedFace : family.deviceFace, DEVICE_DEFAULT});
    // Qt needs a pixel size above 0, so anything below 1, and NaN, becomes 1. The cap applies
    // before rounding, which keeps huge values within an `int`; 12.6 gives 13.
    font.setPixelSize(format.size >= 1 ? qRound(std::min(format.size, 1000.0)) : 1);
    font.setBold(format.bold || family.alwaysBold);
    font.setItalic(format.italic);
    font.setUnderline(format.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace fretzel
