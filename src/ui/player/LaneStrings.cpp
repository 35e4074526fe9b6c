/*
 * Draws the bridge and, for each row, a string, an invisible green copy of it and a holder with
 * its name. The constructor builds the rows once; `reset` then gives the holders their pictures,
 * and can be called again when the tuning changes. `flash` works on the copy's alpha alone, so the
 * string below is never altered. `_rows` keeps plain references, while the widgets belong to this
 * sprite and to `tabs`.
 */
#include "ui/player/LaneStrings.h"

#include "model/GRPModel.h"
#include "platform/display/Stage.h"
#include "ui/player/Bubble.h"
#include "ui/player/GlowingImage.h"
#include "ui/player/StringLook.h"
#include "ui/player/StringRows.h"
#include "ui/theme/IAppAssets.h"

namespace fretzel {
namespace {

/// Of the lane's height.
constexpr double BRIDGE_HEIGHT_RATIO = 1.3;
// Half of what the bridge has over the lane's height, (1 - 1.3) / 2, so that it juts out equally
// above and below.
constexpr double BRIDGE_TOP_RATIO = -0.15;
/// How far right of its holder's middle a string begins, in widths of the holder.
constexpr double STRING_INSET_RATIO = 1 / 2.5;

constexpr Color FLASH_COLOR = 0x00FF00;
constexpr double FLASH_ALPHA = 0.99;
constexpr Seconds FLASH_RISE{0.8};
constexpr Seconds FLASH_FALL{1};

/// By key.
constexpr std::array STRING_PICTURES{&IAppAssets::playerStringSmallE, &IAppAssets::playerStringB,
                                     &IAppAssets::playerStringG,      &IAppAssets::playerStringD,
                                     &IAppAssets::playerStringA,      &IAppAssets::playerStringE};

TexturePtr emptyHolder() {
    return AppContext::appAssets()->playerStringsBtn("empty");
}

// The resize makes every key a valid index even if the tuning names fewer strings. The high E gets
// a label of its own, since its name alone would not tell it from the low E. A label without a
// picture falls back to the empty holder.
TexturePtr holderOf(int key) {
    std::vector<std::string> labels =
        AppContext::grpModel().getTuning().value_or(std::vector<std::string>{"E", "B", "G", "D", "A", "E"});
    labels.resize(StringRows::COUNT);
    labels[StringRows::HIGH_E] = "e_high";
    const TexturePtr holder = AppContext::appAssets()->playerStringsBtn(labels[key]);
    return holder ? holder : emptyHolder();
}

// A string with a colour gets a plain green bar of its thickness; one drawn from a picture gets
// that picture tinted, at the same density.
std::unique_ptr<DisplayObject> makeHighlight(const StringLook& look, int row, double length) {
    const TexturePtr green = look.color ? storeBar("player_init_active_strings_" + std::to_string(row),
                                                   {look.texture->width(), look.thickness()}, FLASH_COLOR)
                                        : Texture::fromBitmap(look.texture->toBitmap().tinted(FLASH_COLOR),
                                                              look.texture->density());
    return std::make_unique<GlowingImage>(green, Size{length, green->height()}, FLASH_COLOR);
}

} // namespace

LaneStrings::LaneStrings(Size lane, Sprite& tabs) {
    setSize(lane.width, lane.height);
    Image& bridge = add<Image>(AppContext::appAssets()->playerTargetZone());
    bridge.scaleToHeight(toInt(BRIDGE_HEIGHT_RATIO * lane.height)).setY(BRIDGE_TOP_RATIO * lane.height);
    for (int row = 0; row < StringRows::COUNT; ++row)
        addRow(row, toInt(bridge.width() / 2 + 1), tabs);
    reset();
}

void LaneStrings::addRow(int row, double bridgeMiddle, Sprite& tabs) {
    const int key = StringRows::keyIn(row);
    const StringLook look = StringLook::of(key, std::invoke(STRING_PICTURES.at(key), AppContext::appAssets()),
                                           "player_kx_string_", width());
    // The strings run on under the right panel, which may be folded away.
    const double length = std::max(look.texture->width(), stageWidth());
    _rows.push_back({add<GlowingImage>(look.texture, Size{length, look.thickness()}, look.color),
                     addChild(makeHighlight(look, row, length)), tabs.add<Image>(emptyHolder())});

    const auto& [string, highlight, holder] = _rows.back();
    // The holder is scaled first, because the string's start depends on its width: with the middle
    // at 30 and a holder 50 wide, the string begins at 30 + 50 / 2.5 = 50.
    holder.scaleToWidth(2 * Bubble::radius());
    string.setPosition(toInt(bridgeMiddle + STRING_INSET_RATIO * holder.width()),
                       StringRows::top(row, height()));
    highlight.setPosition(string.x(), string.y());
    holder.centerOn({bridgeMiddle, string.bounds().center().y});
}

void LaneStrings::reset() {
    for (int row = 0; row < StringRows::COUNT; ++row) {
        _rows[row].holder.setTexture(holderOf(StringRows::keyIn(row)));
        // A tween left running would light the string again after the alpha is cleared.
        Stage::current().animations().removeTweens(_rows[row].highlight);
        _rows[row].highlight.setAlpha(0);
    }
}

void LaneStrings::flash(int row) {
    DisplayObject& highlight = _rows.at(row).highlight;
    AnimationClock& clock = Stage::current().animations();
    // A second hit during a flash starts the rise anew, instead of two tweens setting the same
    // alpha.
    clock.removeTweens(highlight);
    clock.tween(highlight, FLASH_RISE).alpha(FLASH_ALPHA).onComplete(this, [&clock, &highlight] {
        clock.tween(highlight, FLASH_FALL).alpha(0);
    });
}

int LaneStrings::middleOf(int row) const {
    return toInt(stringBounds(row).center().y);
}

} // namespace fretzel
