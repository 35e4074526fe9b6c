/*
 * Lays out the results card from a fixed plan in picture units and brings it to the stage with one
 * scale factor. The constructor derives that factor from the width that sizeOn chose, then adds
 * the parts from back to front: flags, song title, score lines, total row, a line about the missed
 * pass if there is one, and the badge. Pictures and texts are handed over in plan units and pass
 * through scaled() on their way to the display list. Only the song title scales its own area,
 * because it has to measure its labels against it.
 */
#include "ui/comps/results/ResultsCard.h"

#include "context/AppContext.h"
#include "dictionary/Dictionary.h"
#include "model/Scoring.h"
#include "model/UserTrack.h"
#include "platform/controls/Container.h"
#include "platform/runtime/Format.h"
#include "ui/screens/PlayEndModel.h"
#include "ui/theme/FretzelMobileTheme.h"
#include "ui/theme/IAppAssets.h"

namespace fretzel {
namespace {

// Width over height of the whole card, margins included; the plan itself is a little flatter,
// which leaves some room above and below it.
constexpr double WIDTH_PER_HEIGHT = 120.0 / 97;
constexpr double STAGE_WIDTH_RATIO = 0.67;
constexpr double STAGE_HEIGHT_RATIO = 0.9;

// The plan of the card, in the units in which its pictures were drawn.

constexpr Size PLAN{858, 693};
/// At each side, so that the ribbon's tails keep clear of the stage's edge and of the leaderboard.
constexpr double PLAN_MARGIN = 14;

// The ribbon spans 70 to 154 downwards, so it overlaps the end of the top flag at 71 and the start
// of the big flag at 153 by one unit each. Moving one of the three alone opens a gap.
constexpr Rect TOP_FLAG{49, 0, 760, 71};
constexpr Rect BIG_FLAG{49, 153, 760, 540};
constexpr Rect LEFT_TAIL{0, 88, 50, 84};
constexpr Rect RIGHT_TAIL{808, 88, 50, 84};
constexpr Rect RIBBON{29, 70, 800, 84};
constexpr Rect SONG_NAME{194, 70, 470, 84};
constexpr Rect BADGE{20, -46, 170, 210};

// The first score line; the others follow it downwards.
constexpr Rect LINE_RIBBON{79, 186, 470, 68};
// Ends at 779, as do the total's box, the line for a failed lesson and the buttons; their common
// column starts at 79.
constexpr Rect LINE_ARROW{529, 186, 250, 68};
constexpr Rect LINE_ICON{95, 194, 52, 52};
constexpr Rect LINE_CAPTION{165, 186, 340, 68};
constexpr Rect LINE_VALUE{560, 186, 196, 68};
// The third line's ribbon starts at 186 + 2 * 80 = 346 and ends at 414, clear of the total row at
// 438. A fourth line would run into that row.
constexpr double LINE_STEP = 80;

constexpr Rect TOTAL_FLAG{79, 438, 150, 92};
constexpr Rect TOTAL_CAPTION{87, 438, 118, 92};
constexpr Rect BONUS_BOX{237, 438, 140, 92};
constexpr Rect BONUS_STAR{350, 426, 36, 36};
constexpr Rect PLUS_SIGN{381, 470, 28, 28};
constexpr Rect SCORE_BOX{413, 438, 130, 92};
constexpr Rect SUM_SIGN{547, 470, 28, 28};
constexpr Rect TOTAL_BOX{579, 438, 200, 92};
/// Inside a box, whose lower edge is a rim.
constexpr Padding BOX_PADDING{8, 8, 12, 8};
/// The part of an addend's box that its caption takes.
constexpr double CAPTION_FRACTION = 0.42;

constexpr Rect FAIL_LINE{79, 540, 700, 50};
constexpr Rect BUTTONS{79, 596, 700, 72};

constexpr double SONG_NAME_SIZE = 42;
/// How far the song's name and its pace shrink together before the name alone shrinks on and is cut.
constexpr double TITLE_LEAST_SCALE = 0.75;
constexpr double LARGE_SIZE = 32;
constexpr double FAIL_LINE_SIZE = 28;
constexpr double SMALL_SIZE = 22;

constexpr Color LIGHT = 0xFFFFFF;
constexpr Color DARK = FretzelMobileTheme::DARK_TEXT_COLOR;
constexpr Color FAIL_COLOR = 0xAE2A22;

std::string formatNumber(double value) {
    return Format::wholeNumber(value, Dictionary::locale());
}

// Points and maximum are each formatted for the locale, as in 85/100.
std::string outOf(double points, double maximum) {
    return formatNumber(points) + '/' + formatNumber(maximum);
}

/// What follows the song's name when the lesson was played slower than written; empty at full tempo.
std::string paceNote(const UserTrack& track) {
    if (track.tempo() >= UserTrack::NORMAL)
        return {};
    return " (" + std::to_string(track.normalizedTempo()) + "% Pace)";
}

// The pass score is a percentage of the greatest total: with a maximum of 200 and a pass score of
// 70, the text asks for 140 points.
std::string failText(const Scoring& scoring, const UserTrack& track) {
    return AppContext::getText(
        Dictionary::LBL_PLAY_END_YOUR_SCORE_FAIL_TXT,
        {{"score", formatNumber(scoring.totalScore())},
         {"pass_score", formatNumber(scoring.maxTotalScore() * track.passScore() / 100)}});
}

Rect lowered(Rect area, double distance) {
    area.y += distance;
    return area;
}

// The padding works from a box at the origin, so the box's own place is added back. The total's
// box at 579, 438 with 200 by 92 becomes 587, 446 with 184 by 72.
Rect insideOf(const Rect& box) {
    const Rect inside = BOX_PADDING.inside({box.width, box.height});
    return {box.x + inside.x, box.y + inside.y, inside.width, inside.height};
}

} // namespace

// The tighter of two limits sets the width, and the height follows from it. A stage of 1000 by 500
// allows 670 by width but about 557 by height, so the card is about 557 by 450; at 1000 by 800 the
// width limit of 670 wins.
Size ResultsCard::sizeOn(Size stage) {
    const double width =
        std::min(stage.width * STAGE_WIDTH_RATIO, stage.height * STAGE_HEIGHT_RATIO * WIDTH_PER_HEIGHT);
    return {width, width / WIDTH_PER_HEIGHT};
}

ResultsCard::ResultsCard(Size size, const PlayEndModel& model, const Scoring& scoring, const UserTrack& track)
    : _scale(size.width / (PLAN.width + 2 * PLAN_MARGIN)) {
    // Has to precede every part, since scaled() centres the plan by the card's current width and
    // height.
    setSize(size.width, size.height);
    addFlags();
    addSongTitle(model.lessonName(), paceNote(track));
    addScoreLines(scoring);
    addTotalRow(scoring);
    if (!model.passed())
        addText(failText(scoring, track), FAIL_LINE, FAIL_LINE_SIZE, FAIL_COLOR);
    // Comes last so that the badge lies over the flags and the ribbon.
    addPicture(model.getBadgeTexture(), BADGE);
}

Rect ResultsCard::buttonArea() const {
    return scaled(BUTTONS);
}

// Centres the plan in the card. A card 886 wide has a scale of 1 and a height of about 716, so the
// plan starts 14 from the left and about 11.6 from the top. A negative y, such as the badge's, can
// therefore end up above the card.
Rect ResultsCard::scaled(const Rect& area) const {
    return {(width() - PLAN.width * _scale) / 2 + area.x * _scale,
            (height() - PLAN.height * _scale) / 2 + area.y * _scale, area.width * _scale,
            area.height * _scale};
}

void ResultsCard::addPicture(TexturePtr texture, const Rect& area) {
    add<Image>(std::move(texture)).setBounds(scaled(area));
}

// The text size is in plan units like the area, and both are scaled here; a caller that scaled
// either beforehand would apply the factor twice.
void ResultsCard::addText(std::string text, const Rect& area, double size, Color color, TextAlign align) {
    const TextFormat format{
        .font = FontFamily::ROPA_SANS, .size = size * _scale, .color = color, .align = align};
    add<Label>(std::move(text), Dictionary::withEmbedFonts(format)).setBounds(scaled(area));
}

// Name and pace are two labels in a centred row, so that the name can be shortened without
// touching the pace. Both shrink together first, and then the name alone is held to the width that
// the pace leaves.
void ResultsCard::addSongTitle(std::string name, std::string pace) {
    const Rect area = scaled(SONG_NAME);
    auto& title = add<Container>(Layout::row(Align::Center));
    title.setBounds(area);
    TextFormat format = Dictionary::withEmbedFonts(
        {.font = FontFamily::ROPA_SANS, .size = SONG_NAME_SIZE * _scale, .color = LIGHT});
    auto& nameLabel = title.add<Label>(std::move(name), format);
    if (pace.empty()) {
        nameLabel.setMaxWidth(area.width);
        return;
    }
    // A slower pace must never read as full tempo: the pace keeps its room, and the name gives way.
    auto& paceLabel = title.add<Label>(std::move(pace), format);
    // At a scale of 1 the area is 470 wide. A natural width of 600 gives a factor of 0.78 and
    // takes size 42 down to 32; a width of 800 would need 0.59, is held at 0.75, and ends at size
    // 31 with the name cut to the rest.
    if (const double natural = nameLabel.width() + paceLabel.width(); natural > area.width) {
        // Fonts come in whole pixels: a size rounded up would not fit, and the name would shrink on alone.
        format.size = std::floor(format.size * std::max(TITLE_LEAST_SCALE, area.width / natural));
        // The pace must have its final size before its width is subtracted below, or the name
        // would get too little room.
        paceLabel.setTextFormat(format);
    }
    // Whatever room the name leaves, it leaves at the far side from the pace.
    format.align = TextAlign::Right;
    nameLabel.setTextFormat(format);
    nameLabel.setMaxWidth(area.width - paceLabel.width());
}

void ResultsCard::addFlags() {
    const auto assets = AppContext::appAssets();
    addPicture(assets->playEndTopWhiteFlag(), TOP_FLAG);
    addPicture(assets->playEndBottomBigFlag(), BIG_FLAG);
    addPicture(assets->playEndTailRibbonLeft(), LEFT_TAIL);
    addPicture(assets->playEndTailRibbonRight(), RIGHT_TAIL);
    addPicture(assets->playEndMainRibbon(), RIBBON);
}

// Each row pairs the points reached with the greatest possible for the same category, and all rows
// share the rectangles of the first, moved down by the drop so far.
void ResultsCard::addScoreLines(const Scoring& scoring) {
    struct Line {
        TexturePtr icon;
        std::string_view captionKey;
        double points;
        double maximum;
    };
    const auto assets = AppContext::appAssets();
    const Line lines[] = {
        {assets->playEndTarget(), Dictionary::LBL_PLAY_END_ACCURACY_TXT, scoring.currentAccuracyScore(),
         scoring.totalAccuracyScore()},
        {assets->playEndHeart(), Dictionary::LBL_PLAY_END_FEEL_TXT, scoring.currentFeelScore(),
         scoring.totalFeelScore()},
        {assets->playEndHit(), Dictionary::LBL_PLAY_END_HITS_TXT, scoring.currentHitScore(),
         scoring.totalHitScore()},
    };

    double drop = 0;
    for (const Line& line : lines) {
        addPicture(assets->playEndIconRibbon(), lowered(LINE_RIBBON, drop));
        addPicture(assets->playEndScoreLightBlueArrow(), lowered(LINE_ARROW, drop));
        addPicture(line.icon, lowered(LINE_ICON, drop));
        addText(AppContext::getText(line.captionKey), lowered(LINE_CAPTION, drop), LARGE_SIZE, LIGHT,
                TextAlign::Left);
        addText(outOf(line.points, line.maximum), lowered(LINE_VALUE, drop), LARGE_SIZE, DARK);
        drop += LINE_STEP;
    }
}

void ResultsCard::addTotalRow(const Scoring& scoring) {
    const auto assets = AppContext::appAssets();
    addPicture(assets->playEndTotalScoreGreyFlag(), TOTAL_FLAG);
    addText(AppContext::getText(Dictionary::LBL_PLAY_END_TOTAL_SCORE_TXT), TOTAL_CAPTION, LARGE_SIZE, LIGHT);

    // Chord and note bonuses appear as one addend.
    addAddend(assets->playEndBonusBg(), BONUS_BOX, Dictionary::LBL_PLAY_END_BONUS_TXT,
              scoring.chordBonusScore() + scoring.noteBonusScore(), DARK);
    // Added after the bonus box because it overlaps that box's upper right corner.
    addPicture(assets->playEndStarBonusIcon(), BONUS_STAR);
    addPicture(assets->playEndPlusIcon(), PLUS_SIGN);
    addAddend(assets->playEndNormalScoreBlueBg(), SCORE_BOX, Dictionary::LBL_PLAY_END_SCORE_TXT,
              scoring.score(), LIGHT);

    addPicture(assets->playEndSumIcon(), SUM_SIGN);
    addPicture(assets->playEndTotalSumLightBlueBg(), TOTAL_BOX);
    // The total is read from the scoring and not summed from the two addends shown, so a change to
    // either addend has to agree with what the scoring counts.
    addText(outOf(scoring.totalScore(), scoring.maxTotalScore()), insideOf(TOTAL_BOX), LARGE_SIZE, DARK);
}

void ResultsCard::addAddend(TexturePtr box, const Rect& area, std::string_view captionKey, double value,
                            Color color) {
    // The caption takes the upper part and the value the rest. A box 92 high has 72 inside, which
    // splits into about 30 for the caption and 42 for the value.
    const auto [x, y, width, height] = insideOf(area);
    const double captionHeight = height * CAPTION_FRACTION;
    addPicture(std::move(box), area);
    addText(AppContext::getText(captionKey), {x, y, width, captionHeight}, SMALL_SIZE, color);
    addText(formatNumber(value), {x, y + captionHeight, width, height - captionHeight}, LARGE_SIZE, color);
}

} // namespace fretzel
