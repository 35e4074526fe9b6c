/*
 * Lays out one category tab as a rounded indicator behind a centred name, with an arrow below and
 * an optional badge. The constructor works outwards from the label: its width sets the indicator,
 * and the indicator sets the tab. The two indicator textures are drawn once those sizes are known
 * and are shared through the app's assets under a name made of the category and the state. After
 * that, select swaps textures and shows or hides the arrow, without drawing anything.
 */
#include "ui/comps/CategorySelectorItem.h"

#include "context/AppContext.h"
#include "context/Constants.h"
#include "platform/controls/Container.h"
#include "platform/runtime/Numbers.h"
#include "ui/comps/MarketText.h"
#include "ui/theme/IAppAssets.h"
#include "utils/StringUtil.h"

#include <cmath>

namespace fretzel {
namespace {

// Fractions of the tab's height.
constexpr double FONT_SIZE = 0.38;
constexpr double LABEL_MARGIN = 0.25;
constexpr double TAB_MARGIN = 0.08;
constexpr double INDICATOR_HEIGHT = 0.62;
constexpr double INDICATOR_CORNER = 0.12;
constexpr double BADGE_SIDE = 0.32;
constexpr double BADGE_FONT_SIZE = 0.25;

constexpr double INDICATOR_WIDTH_PER_LABEL_WIDTH = 1.05;
/// Pixels to a stage unit, so that the corners stay smooth in an enlarged window.
constexpr double INDICATOR_DENSITY = 2;
constexpr Color SELECTED_COLOR = 0x00434C;
constexpr double UNSELECTED_ALPHA = 0.12;

} // namespace

CategorySelectorItem::CategorySelectorItem(double w, double h, const std::string& catName)
    : _indicator(add<Image>()),
      _lbl(add<Label>(StringUtil::trim(catName),
                      MarketText::format(h * FONT_SIZE, MarketText::WHITE, TextAlign::Center))),
      _selector(add<Image>(AppContext::appAssets()->marketArrowRibbon())) {
    _lbl.setMaxWidth(w);
    // With h at 100 and a label 150 wide, this gives 200. The indicator becomes 210 by 62, and the
    // tab 226 wide with 8 units spare on either side.
    const double labelWidth = _lbl.width() + 2 * h * LABEL_MARGIN;
    _indicator.setSize(std::round(labelWidth * INDICATOR_WIDTH_PER_LABEL_WIDTH),
                       std::round(h * INDICATOR_HEIGHT));
    setSize(_indicator.width() + 2 * std::round(h * TAB_MARGIN), h);

    const Point middle{width() / 2, h / 2};
    _indicator.centerOn(middle);
    _lbl.centerOn(middle);
    // The arrow may be narrower than the padded label but not wider, and its top sits on the tab's
    // lower edge.
    _selector.setWidth(std::min(_selector.width(), labelWidth));
    _selector.setPosition(middle.x - _selector.width() / 2, h);

    // indicatorTexture reads the indicator's size, the tab's height and the label's text, so these
    // calls have to follow the layout above.
    _selectedIndicator = indicatorTexture(true);
    _unselectedIndicator = indicatorTexture(false);
    select(false);
}

TexturePtr CategorySelectorItem::indicatorTexture(bool isSelected) const {
    IAppAssets& assets = *AppContext::appAssets();
    const std::string name =
        Constants::MARKET_TEXTURE_PREFIX + ("indicator_" + catName()) + (isSelected ? "true" : "false");
    if (TexturePtr stored = assets.getTexture(name))
        return stored;
    // Drawn in pixels at double density: an indicator of 210 by 62 becomes 420 by 124, and a tab
    // 100 high gets corners of 24 pixels, which show as 12 units.
    const Rect area{0, 0, _indicator.width() * INDICATOR_DENSITY, _indicator.height() * INDICATOR_DENSITY};
    Bitmap picture(toInt(area.width), toInt(area.height));
    picture.fillRect(area, isSelected ? SELECTED_COLOR : MarketText::WHITE, isSelected ? 1 : UNSELECTED_ALPHA,
                     height() * INDICATOR_CORNER * INDICATOR_DENSITY);
    TexturePtr texture = Texture::fromBitmap(std::move(picture), INDICATOR_DENSITY);
    assets.addTexture(name, texture);
    return texture;
}

void CategorySelectorItem::addNotification(const std::string& value) {
    const double side = std::round(height() * BADGE_SIDE);
    auto& badge = add<Container>(Layout::row(Align::Center, Align::Center));
    badge.setBackground(Skin::picture(AppContext::appAssets()->redCircle()));
    // The badge ends at the tab's right edge and rises a third of its side above the indicator. In
    // a tab 100 high it is 32 across, and with the indicator at 19 its top lands on 8.
    badge.setBounds({width() - side, std::round(_indicator.y() - side / 3), side, side});
    badge.add<Label>(value, MarketText::format(height() * BADGE_FONT_SIZE, MarketText::WHITE))
        .setMaxWidth(side);
}

void CategorySelectorItem::select(bool isSelect) {
    _indicator.setTexture(isSelect ? _selectedIndicator : _unselectedIndicator);
    _selector.setVisible(isSelect);
}

} // namespace fretzel
