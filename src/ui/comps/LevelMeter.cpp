#include "ui/comps/LevelMeter.h"

#include "context/AppContext.h"
#include "context/Constants.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"
#include "ui/comps/MarketText.h"
#include "ui/theme/IAppAssets.h"

#include <cmath>

namespace fretzel {
namespace {

/// Also the place of the unlit guitar in the sequence of icons.
constexpr int LEVELS = 6;
constexpr double UNLIT_ALPHA = 0.4;
constexpr double GAP_PER_FONT_SIZE = 0.4;

/// The six guitars as one picture, which all meters of that level share. Null once the market's atlas has
/// gone.
TexturePtr guitarsFor(int level) {
    IAppAssets& assets = *AppContext::appAssets();
    const std::string name = Constants::MARKET_TEXTURE_PREFIX + ("level_" + std::to_string(level));
    if (TexturePtr stored = assets.getTexture(name))
        return stored;
    const Textures icons = assets.marketGuitarLevels();
    if (icons.size() <= LEVELS)
        return nullptr;

    const Bitmap unlit = icons[LEVELS]->toBitmap();
    Bitmap guitars(LEVELS * unlit.width(), unlit.height());
    for (int position = 0; position < LEVELS; ++position) {
        const Point place{double(position * unlit.width()), 0};
        if (position < level)
            guitars.draw(icons[position]->toBitmap(), place);
        else
            guitars.draw(unlit, place, UNLIT_ALPHA);
    }
    assets.addTexture(name, Texture::fromBitmap(std::move(guitars)));
    return assets.getTexture(name);
}

} // namespace

LevelMeter::LevelMeter(int level, double fontSize, double iconWidth)
    : Container(Layout::row(Align::Start, Align::Center, std::round(fontSize * GAP_PER_FONT_SIZE))) {
    add<Label>(AppContext::getText(Dictionary::LBL_COURSE_LEVEL_TEXT),
               MarketText::format(fontSize, MarketText::MUTED));
    add<Image>(guitarsFor(std::clamp(level, 0, LEVELS))).scaleToWidth(LEVELS * std::floor(iconWidth));
}

} // namespace fretzel
