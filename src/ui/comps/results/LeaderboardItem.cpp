/*
 * Lays out one leaderboard row: place, avatar and name on the left, score on the right. The score
 * is built first, as its real width decides how much is left for the name. The avatar's picture
 * comes last, from the texture store, the default icon or a download, and rows with the same
 * picture can share a stored texture. First place has its own font, text sizes and a larger
 * avatar.
 */
#include "ui/comps/results/LeaderboardItem.h"

#include "context/AppContext.h"
#include "dictionary/Dictionary.h"
#include "http/HttpCaller.h"
#include "platform/controls/Label.h"
#include "ui/UIUtils.h"
#include "ui/theme/FretzelMobileTheme.h"
#include "ui/theme/IAppAssets.h"

namespace fretzel {
namespace {

constexpr Color STRIPE_COLOR = 0xFFFFFF;
constexpr double BRIGHT_STRIPE_ALPHA = 0.5;
constexpr double DIM_STRIPE_ALPHA = 0.3;

// Of the row's width.
constexpr double PADDING_RATIO = 0.05;
constexpr double PLAYER_RATIO = 0.7;
constexpr double PLACE_RATIO = 0.09;
constexpr double GAP_RATIO = 0.03;
constexpr double SCORE_RATIO = 0.2;
constexpr double UNIT_GAP_RATIO = 0.012;

/// The row's height in avatar units.
constexpr double AVATAR_FACTOR = 2.5;
// First place divides the height by 1.75 instead of 2.5: in a row 100 high its unit is 57, and 40
// in the others.
constexpr double FIRST_AVATAR_FACTOR = AVATAR_FACTOR * 0.7;

/// A text's size, as a fraction of the stage's width.
struct TextSize {
    double other;
    double first;
};
constexpr TextSize PLAYER_TEXT{0.0195, 0.025};
constexpr TextSize SCORE_TEXT{0.0155, 0.0195};
constexpr TextSize UNIT_TEXT{0.011, 0.0134};

TextFormat formatOf(TextSize size, bool isFirst) {
    return Dictionary::withEmbedFonts(
        {.font = isFirst ? FontFamily::HELVETICA_NEUE_LT : FontFamily::ROPA_SANS,
         .size = stageWidth() * (isFirst ? size.first : size.other),
         .color = FretzelMobileTheme::DARK_TEXT_COLOR,
         .bold = isFirst});
}

} // namespace

// _avatarUnit is worked out from _isFirst, which must therefore be declared before it.
LeaderboardItem::LeaderboardItem(double w, double h, int place, const std::string& name, int score,
                                 const std::string& iconUrl)
    : Container(Layout::row()),
      _isFirst(place == 1),
      _avatarUnit(std::floor(h / (_isFirst ? FIRST_AVATAR_FACTOR : AVATAR_FACTOR))) {
    setSize(w, h);
    setPadding(Padding::symmetric(0, w * PADDING_RATIO));
    setBackground(Skin::flat(STRIPE_COLOR, _nextIsBright ? BRIGHT_STRIPE_ALPHA : DIM_STRIPE_ALPHA));
    // Leaves the other stripe for the row built next.
    _nextIsBright = !_nextIsBright;

    const double scoreWidth = addScore(score);
    // The padding leaves 0.9 of the width. In a row 500 wide a score at its minimum of 100 leaves
    // 350 for the player, and one of 130 leaves 320.
    _avatar = &addPlayer(place, name, w * (PLAYER_RATIO + SCORE_RATIO) - scoreWidth);
    // Needs _avatar to be set, since a stored texture is put on it at once.
    setImage(iconUrl);
}

Image& LeaderboardItem::addPlayer(int place, const std::string& name, double partWidth) {
    const TextFormat format = formatOf(PLAYER_TEXT, _isFirst);
    const double gap = width() * GAP_RATIO;
    // Index 0 places the player before the score, which was added earlier.
    auto& part = addChild(std::make_unique<Container>(Layout::row(Align::Start, Align::Center, gap)), 0);
    part.setWidth(partWidth);

    auto& placeLabel = part.add<Label>('#' + std::to_string(place), format);
    placeLabel.setWidth(std::max(width() * PLACE_RATIO, placeLabel.width()));

    // The avatar has its room from the start, so that the name stays put when the picture arrives.
    const double side = UIUtils::roundedProfileSide(_avatarUnit);
    auto& avatar = part.add<Image>();
    avatar.setSize(side, side);

    // Two of the three gaps stand between place, avatar and name; the third keeps a long name away
    // from the score.
    part.add<Label>(name, format).setMaxWidth(part.width() - placeLabel.width() - side - 3 * gap);
    return avatar;
}

double LeaderboardItem::addScore(int score) {
    const double gap = width() * UNIT_GAP_RATIO;
    auto& part = add<Container>(Layout::row(Align::End, Align::Center, gap));
    const auto& digits = part.add<Label>(std::to_string(score), formatOf(SCORE_TEXT, _isFirst));
    const auto& unit = part.add<Label>("pts", formatOf(UNIT_TEXT, _isFirst));
    // A cut or shrunk score would read as another number: a long one takes its room from the name.
    part.setWidth(std::max(width() * SCORE_RATIO, digits.width() + gap + unit.width()));
    return part.width();
}

void LeaderboardItem::setImage(const std::string& url) {
    const auto assets = AppContext::appAssets();
    // The suffix keeps first place's larger texture apart from the one that other rows use for the
    // same picture.
    const std::string textureName = Constants::PLAYEND_TEXTURE_PREFIX +
                                    (url.empty() ? "avatar_default_icon" : url) + (_isFirst ? "_first" : "");
    if (TexturePtr stored = assets->getTexture(textureName))
        _avatar->setTexture(std::move(stored));
    else if (url.empty())
        showAvatar(textureName, assets->avatarDefaultIcon());
    else
        AppContext::caller().doGetBitmap(
            url, this, [this, textureName](const Bitmap& picture) { showAvatar(textureName, picture); });
}

void LeaderboardItem::showAvatar(const std::string& textureName, const Bitmap& picture) {
    const auto assets = AppContext::appAssets();
    // Looked up again, because another row with the same picture may have stored it during the
    // download.
    TexturePtr texture = assets->getTexture(textureName);
    if (!texture) {
        texture = UIUtils::getRoundedProfileTexture(picture, _avatarUnit);
        // On the way to the next screen the family has been swept already, and would not be again.
        if (assets->holdsAtlas(AtlasFamily::Playend))
            assets->addTexture(textureName, texture);
    }
    // The image gets the texture whether or not it was stored.
    _avatar->setTexture(std::move(texture));
}

} // namespace fretzel
