/*
 * Chooses how a string is drawn: the picture passed in, or, when the open course has string
 * colours, a bar painted in the course's colour and put in the asset store.
 */
#include "ui/player/StringLook.h"

#include "context/AppContext.h"
#include "model/UserCourse.h"
#include "platform/runtime/Numbers.h"
#include "ui/player/StringRatio.h"
#include "ui/theme/IAppAssets.h"

#include <charconv>

namespace fretzel {
namespace {

/// Each lower string's bar is one pixel thicker.
constexpr int HIGH_E_BAR_HEIGHT = 2;

std::optional<Color> courseColor(int key) {
    const auto course = AppContext::course();
    const auto colors = course ? course->playerCustomStringColors() : std::nullopt;
    if (!colors)
        return std::nullopt;
    const std::string& hex = colors->at(key);
    // Stays 0, black, when the text does not begin with hex digits.
    Color color = 0;
    std::from_chars(hex.data(), hex.data() + hex.size(), color, 16);
    return color;
}

} // namespace

StringLook StringLook::of(int key, TexturePtr picture, const std::string& barPrefix, double barWidth) {
    const auto color = courseColor(key);
    if (!color)
        return {std::move(picture), std::nullopt};
    // Key 0 gives a bar 2 high, key 5 one of 7.
    const int height = HIGH_E_BAR_HEIGHT + key;
    // Thickness and colour are both in the name, so bars that differ in either get separate
    // entries.
    const std::string name = barPrefix + std::to_string(height) + '_' + std::to_string(*color);
    return {storeBar(name, {barWidth, double(height)}, *color), color};
}

double StringLook::thickness() const {
    return texture->height() * stringRatio();
}

TexturePtr storeBar(const std::string& name, Size size, Color color) {
    TexturePtr bar = Texture::fromBitmap(Bitmap(toInt(size.width), toInt(size.height), color));
    AppContext::appAssets()->addTexture(name, bar);
    return bar;
}

} // namespace fretzel
