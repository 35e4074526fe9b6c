/*
 * Draws one lesson row in layers, each added over the one before: the paper, the picture of the
 * path, the texts and the icons. draw() throws the old children away and builds them all again
 * from the lesson's present state, so a change in the lesson shows only after another call. The
 * number and the action text lie on top of the picture, and their boxes are worked out from the
 * sizes of the path's textures at the picture's scale.
 */
#include "ui/renderers/TrackItemRenderer.h"

#include "dictionary/Dictionary.h"
#include "model/UserCourse.h"
#include "platform/controls/Label.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Numbers.h"
#include "ui/player/LessonPath.h"
#include "ui/theme/FontFamily.h"
#include "ui/theme/IAppAssets.h"

#include <cmath>

namespace fretzel {
namespace {

/// Of the stage's height.
constexpr double PICTURE_HEIGHT = 0.2;
// Of the stage's width.
constexpr double NUMBER_SIZE = 0.025;
constexpr double ACTION_SIZE = 0.015;
constexpr double PLAYING_SIZE = 0.012;
constexpr double TITLE_SIZE = 0.021;
constexpr double PICK_ICON_WIDTH = 0.02;
// Of the row's width.
constexpr double MARGIN = 0.03;
constexpr double TITLE_WIDTH = 0.5;
constexpr double BADGE_TITLE_WIDTH = 0.7;
constexpr double TITLE_INDENT = 0.02;
constexpr double ICON_GAP = 0.015;
/// Of the action box's width: the point of the tag on which the text stands.
constexpr double TAG_POINT = 0.22;

constexpr Color WHITE = 0xFFFFFF;
constexpr Color BLACK = 0x000000;
constexpr Color DARK = 0x494747;
constexpr Color LOCKED = 0xAAAAAA;
constexpr Color SEPARATOR = 0xC9C6BE;
constexpr double MARKED_ALPHA = 0.8;
/// The edges of the paper that would show as seams between its tiles.
constexpr Padding PAPER_TRIM{.top = 3, .right = 2, .bottom = 2, .left = 3};

double pictureHeight() {
    return std::round(PICTURE_HEIGHT * stageHeight());
}

TextFormat format(double sizeRatio, Color color, TextAlign align, bool bold) {
    return Dictionary::withEmbedFonts({.font = FontFamily::ROPA_SANS,
                                       .size = sizeRatio * stageWidth(),
                                       .color = color,
                                       .bold = bold,
                                       .align = align});
}

std::unique_ptr<Label> actionLabel(const UserTrack& track) {
    const auto label = [](std::string text, double size, Color color) {
        return std::make_unique<Label>(std::move(text), format(size, color, TextAlign::Center, true));
    };
    // Any status but PLAY and PLAYING shows the top score, and a score of 0 leaves the label
    // empty.
    if (track.playStatus() == UserTrack::PLAY)
        return label(AppContext::getText(Dictionary::LBL_TRACK_ITEM_RENDERER_PLAY_TXT), ACTION_SIZE, WHITE);
    if (track.playStatus() == UserTrack::PLAYING)
        return label(AppContext::getText(Dictionary::LBL_TRACK_ITEM_RENDERER_PLAYING_TXT), PLAYING_SIZE,
                     BLACK);
    return label(track.topScore() > 0 ? std::to_string(toInt(track.topScore())) + "%" : "", ACTION_SIZE,
                 DARK);
}

Color titleColor(const UserTrack& track) {
    const bool isOffered = track.playStatus() == UserTrack::PLAY;
    // The title is greyed only for a lesson that is none of these: on offer, passed, optional or a
    // badge.
    return isOffered || LessonPath::isPassed(track) || track.optional() || track.badge() ? DARK : LOCKED;
}

} // namespace

TrackItemRenderer::TrackItemRenderer(List& owner, std::size_t index, std::shared_ptr<const UserTrack> data,
                                     double width)
    : _data(std::move(data)) {
    // The row is one unit lower than its picture, so that neighbouring rows overlap and the path
    // runs on without a break. At a stage height of 768 the picture is 154 high and the row 153.
    setSize(width, pictureHeight() - 1);
    onTap(this, [this, &owner, index] {
        // Availability is looked up at the tap, not when the row is built, so it follows the
        // lesson's state without a redraw. The list is held by reference and has to outlive this
        // handler.
        if (LessonPath::isAvailable(*_data))
            owner.setSelectedIndex(index);
    });
    draw();
}

void TrackItemRenderer::draw() {
    disposeChildren();
    drawBackground();

    const IAppAssets& assets = *AppContext::appAssets();
    const double margin = std::round(MARGIN * width());
    // The course is used without a check, so one must be set in AppContext before a row is built.
    const bool isCertified = AppContext::course()->progress() == 100;
    add<Image>(assets.getTexture(LessonPath::pictureName(*_data, isCertified)))
        .scaleToHeight(pictureHeight())
        .setX(margin);

    // The scale comes from one fixed texture, whichever picture was drawn, so the text boxes stand
    // in the same place in each row.
    drawTexts(margin, pictureHeight() / assets.playerMidBlue()->height());
    drawIcons(width() - margin);
}

void TrackItemRenderer::drawBackground() {
    const TexturePtr paper = AppContext::appAssets()->playerGrayTexture();
    const double alpha = _data->playStatus() == UserTrack::SCORED ? 1 : MARKED_ALPHA;
    add<Image>(Skin::tiled(paper->subTexture(PAPER_TRIM.inside(paper->size()))).withAlpha(alpha))
        .setSize(width(), height());

    // At the top, since the next row overlaps the bottom.
    add<Image>(Skin::flat(SEPARATOR)).setBounds({0, 0, width(), 1});
    add<Image>(Skin::flat(WHITE)).setBounds({0, 1, width(), 1});
}

void TrackItemRenderer::drawTexts(double left, double pictureScale) {
    const IAppAssets& assets = *AppContext::appAssets();
    const Rect numberBox{left, 0, assets.playerEndBlue()->width() * pictureScale, pictureHeight()};
    // The number takes the width of the end piece, and the action box the rest of the middle
    // piece. Textures 100 and 300 wide at a scale of 0.77 give boxes of 77 and 154.
    const double actionWidth = assets.playerMidBlue()->width() * pictureScale - numberBox.width;

    if (!_data->badge()) {
        add<Label>(std::to_string(_data->index()), format(NUMBER_SIZE, WHITE, TextAlign::Center, true))
            .setBounds(numberBox);
        addChild(actionLabel(*_data))
            .setBounds({numberBox.right(), 0, (1 - TAG_POINT) * actionWidth, pictureHeight()});
    }

    auto& title =
        add<Label>(_data->songName(), format(TITLE_SIZE, titleColor(*_data), TextAlign::Left, false));
    const double indent = TITLE_INDENT * width();
    // The action box is counted even for a badge, which has no action text, so that the titles of
    // all rows start at the same left edge.
    const double titleLeft = numberBox.right() + actionWidth + indent;
    const double titleWidth = (_data->badge() ? BADGE_TITLE_WIDTH : TITLE_WIDTH) * width() - indent;
    title.setWordWrap(true);
    // The title gets its share of the row or what is left before the right margin, whichever is
    // less.
    title.setBounds({titleLeft, 0, std::min(titleWidth, width() - left - titleLeft), pictureHeight()});
}

void TrackItemRenderer::drawIcons(double right) {
    const IAppAssets& assets = *AppContext::appAssets();
    // One scale, taken from the pick icon, serves all the icons, so they keep their sizes relative
    // to each other.
    const double scale = PICK_ICON_WIDTH * stageWidth() / assets.playerPickIcon()->width();
    auto& icons = add<Container>(Layout::row(Align::End, Align::Center, ICON_GAP * width()));
    // The container ends at the right margin and its content is aligned to that end, so the last
    // icon stays in place whether or not a practice icon precedes it.
    icons.setSize(right, pictureHeight());
    if (_data->practice())
        icons.add<Image>(assets.playerPracticeIcon()).scaleBy(scale);
    if (!_data->badge())
        icons.add<Image>(_data->pick() ? assets.playerPickIcon() : assets.playerHandIcon()).scaleBy(scale);
}

} // namespace fretzel
