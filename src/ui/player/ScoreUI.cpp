/*
 * Shows the running total and slides notices out from behind it as score and practice-timer events
 * arrive. A hit updates the total and may raise a notice, a sustain changes the text alone, and a
 * timer tick shows its counter. Whether the game is in practice mode decides how long a notice
 * stays and whether a new one may replace it. A tap on the other flag ends practice and sends both
 * flags in.
 */
#include "ui/player/ScoreUI.h"

#include "context/AppContext.h"
#include "dictionary/Dictionary.h"
#include "game/GameContext.h"
#include "model/GRPElement.h"
#include "platform/controls/Container.h"
#include "platform/runtime/Numbers.h"
#include "ui/player/ScoreFlag.h"
#include "ui/theme/FontFamily.h"
#include "ui/theme/IAppAssets.h"

namespace fretzel {
namespace {

/// Of the panel's width.
constexpr double PADDING_RIGHT_RATIO = 0.02;
constexpr double BOX_X_RATIO = 1.0 / 4;
// The box runs from 0.25 to about 0.917 of the width, which leaves a margin at the right.
constexpr double BOX_WIDTH_RATIO = 1 / 1.5;
constexpr double CAPTION_SIZE_RATIO = 1 / 8.5;
constexpr double STOP_MARGIN_RATIO = 0.22;
constexpr double NOTICE_MARGIN_RATIO = 0.2;
constexpr double COUNTDOWN_MARGIN_RATIO = 0.4;
/// Of the panel's height.
constexpr double TOTAL_SIZE_RATIO = 1 / 2.5;
constexpr double NOTICE_Y_RATIO = 0.43;

constexpr Color TEXT_COLOR = 0xFFFFFF;
/// A hit is praised when its accuracy lies above this.
constexpr double PRAISED_ACCURACY = 90;
constexpr Seconds NOTICE_TIME{3};

// Asked afresh at each use, since stopPractice can end the mode in mid-lesson.
bool isPractice() {
    return GameContext::getGameStatus().isPractice();
}

int totalScore() {
    return toInt(GameContext::getGameStatus().scoring()->totalScore());
}

Label& addLine(Container& box, std::string text, double size) {
    const TextFormat format{
        .font = FontFamily::ROPA_SANS, .size = size, .color = TEXT_COLOR, .align = TextAlign::Right};
    Label& line = box.add<Label>(std::move(text), Dictionary::withEmbedFonts(format));
    line.setMaxWidth(box.width());
    return line;
}

} // namespace

// Children stack in the order they are added, so the flags come before the seat that is to cover
// them; the members must stay declared in that order.
ScoreUI::ScoreUI(double w, double h)
    : _stopPractice(add<ScoreFlag>(Size{w, h}, TextAlign::Center, STOP_MARGIN_RATIO)),
      _notice(add<ScoreFlag>(Size{w, h}, TextAlign::Left,
                             isPractice() ? COUNTDOWN_MARGIN_RATIO : NOTICE_MARGIN_RATIO)),
      _total(addSeat({w, h})) {
    setSize(w, h);
    _notice.setY(NOTICE_Y_RATIO * h);
    _stopPractice.setText(AppContext::getText(Dictionary::BTN_PLAYER_SCREEN_STOP_PRACTICE_TXT));
    _stopPractice.onTap(this, [this] { stopPractice(); });
    _stopPractice.show();
    reset();

    auto& events = FretzelEvents::dispatcher();
    events.scoreUpdated.connect(this, [this](const ScoreUpdatedEvent& event) { handleScore(event); });
    events.sustainScoreUpdated.connect(this, [this] { _total.setText(std::to_string(totalScore())); });
    events.setPracticeTimer.connect(this, [this](const PracticeTimerEvent& tick) {
        showNotice(std::to_string(tick.counter) + ' ' +
                       AppContext::getText(Dictionary::LBL_PLAYER_SCREEN_SECONDS_TXT),
                   tick.endCounter);
    });
}

Label& ScoreUI::addSeat(Size size) {
    Image& seat = add<Image>(AppContext::appAssets()->playerScoreBack());
    seat.setSize(size.width, size.height);
    // Taps on the panel must not reach the flags behind it.
    seat.blockTouches();

    Container& box = add<Container>(Layout::column(Align::End, Align::Center));
    box.setBounds({BOX_X_RATIO * size.width, 0, BOX_WIDTH_RATIO * size.width, size.height});
    addLine(box, AppContext::getText(Dictionary::LBL_PLAYER_SCREEN_YOUR_SCORE_TXT),
            CAPTION_SIZE_RATIO * size.width);
    return addLine(box, {}, TOTAL_SIZE_RATIO * size.height);
}

void ScoreUI::reset() {
    _score = 0;
    _total.setText("0");
    // Comes first: in practice, show() then cancels the slide begun here and touch is turned on
    // again.
    hideFlags();
    if (isPractice()) {
        GameContext::killPracticeTimer(false);
        _stopPractice.show();
        _stopPractice.setTouchable(true);
    }
}

int ScoreUI::paddingRight() const {
    return toInt(PADDING_RIGHT_RATIO * width());
}

void ScoreUI::handleScore(const ScoreUpdatedEvent& event) {
    const int total = totalScore();
    // A hit that leaves the total where the last hit put it raises no notice.
    if (std::exchange(_score, total) == total)
        return;
    _total.setText(std::to_string(total));

    const double accuracy = event.grpElement.accuracy();
    if (isPractice())
        _notice.slideIn();
    else if (event.bonus)
        showNotice(AppContext::getText(Dictionary::LBL_PLAYER_SCREEN_HIT_COMBO_TXT));
    else if (accuracy > PRAISED_ACCURACY)
        showNotice(AppContext::getText(Dictionary::LBL_PLAYER_SCREEN_COOL_TXT) + ' ' +
                   std::to_string(toInt(accuracy)) + "% " +
                   AppContext::getText(Dictionary::LBL_PLAYER_SCREEN_ACCURATE_TXT));
}

void ScoreUI::showNotice(std::string text, bool forceHiding) {
    if (!isPractice() && !_notice.isHidden())
        return;
    _notice.setText(std::move(text));
    // In practice a tick leaves the flag out for the next one, and the tick with endCounter set
    // gives it three seconds before it goes in.
    _notice.slideOut(forceHiding || !isPractice() ? std::optional(NOTICE_TIME) : std::nullopt);
}

void ScoreUI::stopPractice() {
    GameContext::killPracticeTimer();
    GameContext::dismissPracticeMode();
    hideFlags();
}

void ScoreUI::hideFlags() {
    // Touch goes off before the slide, so a tap on the departing flag cannot stop practice a
    // second time.
    _stopPractice.setTouchable(false);
    _stopPractice.slideIn();
    _notice.slideIn();
}

} // namespace fretzel
