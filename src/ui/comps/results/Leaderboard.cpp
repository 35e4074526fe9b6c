/*
 * Draws the panel in two steps. The constructor adds the title and a loading indicator and sends
 * the request; the answer later reaches renderLeaderboardScore, which merges in the user's own
 * entry and adds a row for each result. That entry is kept as a member until then, while the
 * indicator, a child of the panel, is held only by a weak reference.
 */
#include "ui/comps/results/Leaderboard.h"

#include "context/AppContext.h"
#include "dictionary/Dictionary.h"
#include "ui/comps/BusyControl.h"
#include "ui/comps/results/LeaderboardItem.h"
#include "ui/theme/FretzelMobileTheme.h"
#include "utils/ApiHelper.h"

namespace fretzel {
namespace {

constexpr Color GROUND_COLOR = 0xFFFFFF;
constexpr double GROUND_ALPHA = 0.2;

/// Of the stage's height.
constexpr double TOP_PADDING_RATIO = 0.013;
/// Of the stage's width.
constexpr double TITLE_FONT_RATIO = 0.028;

// Of the panel.
constexpr double TITLE_HEIGHT_RATIO = 0.13;
constexpr double TITLE_PADDING_RATIO = 0.05;
constexpr double INDICATOR_HEIGHT_RATIO = 0.2;
constexpr double HEIGHT_IN_ROWS = 6.2;

} // namespace

Leaderboard::Leaderboard(Size size, const std::string& trackId, LeaderboardEntry own)
    : Container(Layout::column()), _own(std::move(own)) {
    setSize(size.width, size.height);
    setPadding({.top = stageHeight() * TOP_PADDING_RATIO});
    setBackground(Skin::flat(GROUND_COLOR, GROUND_ALPHA));
    // Comes last, because the title and the indicator take their measures from the size set above.
    renderLeaderboard(trackId);
}

void Leaderboard::renderLeaderboard(const std::string& trackId) {
    addTitle();

    auto& loading =
        add<BusyControl>(nullptr, width(), height(), /*useOverlay=*/false, INDICATOR_HEIGHT_RATIO);
    loading.updateText(AppContext::getText(Dictionary::LBL_LEADER_BOARD_LOADING_SCORES_TXT));
    // Outside the column's layout the indicator lies over the panel from its corner and takes no
    // room from the title and the rows.
    loading.setIncludeInLayout(false);
    loading.setPosition(0, 0);
    _loading = loading;

    ApiHelper::loadLeaderBoard(trackId, this, std::bind_front(&Leaderboard::renderLeaderboardScore, this));
}

void Leaderboard::addTitle() {
    auto& title = add<Label>(AppContext::getText(Dictionary::LBL_LEADER_BOARD_TOP_TXT),
                             Dictionary::withEmbedFonts({.font = FontFamily::ANTON,
                                                         .size = stageWidth() * TITLE_FONT_RATIO,
                                                         .color = FretzelMobileTheme::WHITE_TEXT_COLOR,
                                                         .bold = true}));
    title.setSize(width() * (1 - 2 * TITLE_PADDING_RATIO), height() * TITLE_HEIGHT_RATIO);
}

void Leaderboard::renderLeaderboardScore(const nlohmann::json& answer) {
    const auto leaders = readLeaders(answer);
    // An answer without leaders adds no rows and leaves the indicator in place.
    if (!leaders)
        return;

    int place = 0;
    // Places count from 1 in merged order. A panel 630 high gives floor(630 / 6.2) = 101 for a
    // row, so five rows and the title's 81.9 take 586.9.
    for (const auto& [name, score, imageUrl] : mergeLeaderboard(*leaders, _own))
        add<LeaderboardItem>(width(), std::floor(height() / HEIGHT_IN_ROWS), ++place, name, score, imageUrl);
    _loading.dispose();
}

} // namespace fretzel
