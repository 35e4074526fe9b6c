/*
 * Decides from the last track's data what to offer and builds one of two views: course rows for a
 * new user, or a message about the next lesson or a retry for a returning one. hasOffer has to be
 * asked first, as it follows the same branches as initState and checks the objects that the views
 * read. The OK button and the course rows all end in action, which hides the popup and passes
 * _result to the callback.
 */
#include "ui/comps/popups/WelcomePopup.h"

#include "context/AppContext.h"
#include "context/Constants.h"
#include "model/UserCourse.h"
#include "model/UserTrack.h"
#include "platform/display/Stage.h"
#include "ui/comps/MarketText.h"
#include "ui/theme/FretzelButtonTheme.h"
#include "ui/theme/IAppAssets.h"

namespace fretzel {
namespace {

constexpr char LAST_TRACK[] = "last_track";
constexpr char TRACK[] = "track";
constexpr char COURSE[] = "course";
constexpr char NEXT_TRACK[] = "next_track";
constexpr char NEXT_COURSE[] = "next_course";

struct LevelCourse {
    std::string_view key;
    std::string_view textKey;
};
// Both hasOffer and initNewUser walk this table, so an entry added here is demanded of the data as
// well as shown. Its order is that of the rows.
constexpr LevelCourse LEVEL_COURSES[] = {
    {"beginner_course", Dictionary::LBL_WELCOME_POPUP_BEGINNER_TXT},
    {"intermediate_course", Dictionary::LBL_WELCOME_POPUP_INTERMEDIATE_TXT},
    {"expert_course", Dictionary::LBL_WELCOME_POPUP_EXPERT_TXT}};

// Fractions of the inner width.
constexpr double HEADING_WIDTH = 0.95;
constexpr double MESSAGE_WIDTH = 0.7;
constexpr double ROW_WIDTH = 0.86;
constexpr double NEW_USER_HEADING_SIZE = 0.048;
constexpr double WELCOME_HEADING_SIZE = 0.075;
constexpr double MESSAGE_SIZE = 0.043;
constexpr double ROW_TEXT_SIZE = 0.036;

// Fractions of the inner height.
constexpr double MIDDLE_HEIGHT = 0.77;
// A new user's heading, three rows and three gaps take 0.2 + 0.465 + 0.075 = 0.74, which fits into
// the middle's 0.77. A fourth row with its gap would need 0.18 more.
constexpr double HEADING_HEIGHT = 0.2;
constexpr double MESSAGE_HEIGHT = 0.4;
constexpr double ROW_HEIGHT = 0.155;
constexpr double ROW_GAP = 0.025;
constexpr double ROW_TEXT_MARGIN = 0.04;
constexpr double ARROW_HEIGHT = 0.06;
constexpr double OK_BUTTON_HEIGHT = 0.13;

constexpr Color NEW_USER_COLOR = 0x006C7A;
constexpr Color PASSED_COLOR = 0x3CBA4B;
constexpr Color FAILED_COLOR = 0xE02B2F;
constexpr Color ROW_COLOR = 0xF6EFE2;

bool isNewUser(const Json& lastTrack) {
    return JsonUtil::field(lastTrack, "is_new_user") == true;
}

// Reaching the pass score is enough: 70 points count as passed when the pass score is 70.
bool hasPassed(const Json& lastTrack) {
    const UserTrack track(JsonUtil::object(lastTrack, TRACK));
    return track.topScore() >= track.passScore();
}

Skin arrowIcon(double height) {
    const TexturePtr arrow = AppContext::appAssets()->rightArrow();
    // The scale is the wanted height over the texture's own: 24 from a texture 48 high gives 0.5.
    return Skin::picture(arrow, height / arrow->height());
}

} // namespace

bool WelcomePopup::hasOffer(const Json& data) {
    const Json& lastTrack = JsonUtil::object(data, LAST_TRACK);
    if (JsonUtil::field(lastTrack, Constants::isFinishedCourses) == true)
        return false;
    // A row is built for each level without a further check, so one course without a title is
    // enough to refuse the offer.
    if (isNewUser(lastTrack))
        return std::ranges::all_of(LEVEL_COURSES, [&](const LevelCourse& level) {
            return JsonUtil::has(JsonUtil::object(lastTrack, level.key), "title");
        });
    const auto has = [&](std::string_view key) { return !JsonUtil::object(lastTrack, key).empty(); };
    // The track is tested first, so that hasPassed is not asked about an empty one. A passed track
    // needs both the next track and the next course; a failed one needs only its own course, as it
    // is offered again.
    return has(TRACK) && (hasPassed(lastTrack) ? has(NEXT_TRACK) && has(NEXT_COURSE) : has(COURSE));
}

WelcomePopup::WelcomePopup(const Json& data, const OwnerRef& owner, Callback okCallback)
    : _okCallback(owner.guard(std::move(okCallback))) {
    setMiddleFraction(MIDDLE_HEIGHT);
    attachVerticalLayout().gap = height() * ROW_GAP;
    _okButton.setHeight(height() * OK_BUTTON_HEIGHT);
    initState(JsonUtil::object(data, LAST_TRACK));
}

void WelcomePopup::initState(const Json& lastTrack) {
    if (isNewUser(lastTrack))
        initNewUser(lastTrack);
    else
        initReturningUser(lastTrack, hasPassed(lastTrack));
}

void WelcomePopup::initNewUser(const Json& lastTrack) {
    // Has to come before addHeading, which takes its size and underline from is_new_user.
    // stay_in_market stays true unless a row is picked, so the OK button, labelled Close here,
    // reports true.
    _result = {.stay_in_market = true, .is_new_user = true};
    addHeading(Dictionary::LBL_WELCOME_POPUP_NEW_USER_TXT, NEW_USER_COLOR);
    for (const auto& [key, textKey] : LEVEL_COURSES)
        addCourseRow(textKey, JsonUtil::object(lastTrack, key));
    setButtonText(AppContext::getText(Dictionary::BTN_GENERAL_CLOSE_TXT));
}

// The parameter hides the free function of the same name. _result keeps its defaults here, both
// false.
void WelcomePopup::initReturningUser(const Json& lastTrack, bool hasPassed) {
    const auto offered =
        std::make_shared<UserTrack>(JsonUtil::object(lastTrack, hasPassed ? NEXT_TRACK : TRACK));
    // The context is changed while the popup is being built, not on a press, so it holds the offer
    // even if the user leaves by the close button.
    AppContext::setTrack(offered);
    AppContext::setCourse(
        std::make_shared<UserCourse>(JsonUtil::object(lastTrack, hasPassed ? NEXT_COURSE : COURSE)));

    addHeading(Dictionary::LBL_WELCOME_POPUP_WELCOME_TXT, hasPassed ? PASSED_COLOR : FAILED_COLOR);
    // For a retry, `offered` is built from the last track too, so both placeholders name the same
    // song.
    const std::string message =
        AppContext::getText(hasPassed ? Dictionary::LBL_WELCOME_POPUP_NEXT_TRACK_TXT
                                      : Dictionary::LBL_WELCOME_POPUP_RETRY_TRACK_TXT,
                            {{"song_name", UserTrack(JsonUtil::object(lastTrack, TRACK)).songName()},
                             {"next_song_name", offered->songName()}});
    addMessage(message, MarketText::format(width() * MESSAGE_SIZE, MarketText::INK, TextAlign::Center),
               MESSAGE_WIDTH)
        .setHeight(height() * MESSAGE_HEIGHT);

    setButtonText(AppContext::getText(hasPassed ? Dictionary::BTN_WELCOME_POPUP_PLAY
                                                : Dictionary::BTN_WELCOME_POPUP_TRY_AGAIN));
    setButtonIcon(arrowIcon(height() * ARROW_HEIGHT), Button::IconPosition::Right);
}

void WelcomePopup::addHeading(std::string_view textKey, Color color) {
    TextFormat format =
        MarketText::format(width() * (_result.is_new_user ? NEW_USER_HEADING_SIZE : WELCOME_HEADING_SIZE),
                           color, TextAlign::Center);
    format.underline = _result.is_new_user;
    addMessage(AppContext::getText(textKey), format, HEADING_WIDTH).setHeight(height() * HEADING_HEIGHT);
}

void WelcomePopup::addCourseRow(std::string_view textKey, const Json& course) {
    // Shared with the arrow's handler, which keeps the course alive until a press, whatever
    // becomes of the Json.
    const auto chosen = std::make_shared<UserCourse>(course);
    const double rowHeight = height() * ROW_HEIGHT;
    const double margin = height() * ROW_TEXT_MARGIN;
    auto& row = add<Container>(Layout::row(Align::End, Align::Center, margin));
    row.setSize(width() * ROW_WIDTH, rowHeight);
    row.setBackground(Skin::flat(ROW_COLOR));

    auto& text = row.add<Label>(AppContext::getText(textKey, {{COURSE, chosen->title()}}),
                                MarketText::format(width() * ROW_TEXT_SIZE, MarketText::INK));
    text.setWordWrap(true);
    // Leaves room for the square arrow, the gap before it and an equal margin: in an inner area of
    // 500 by 400 the text gets 430 - 62 - 2 * 16 = 336.
    text.setSize(row.width() - rowHeight - 2 * margin, rowHeight);

    auto& arrow = row.add<Button>("", FretzelButtonTheme::WHITE_FONT_BUTTON);
    arrow.setSize(rowHeight, rowHeight);
    arrow.setIcon(arrowIcon(height() * ARROW_HEIGHT));
    arrow.triggered.connect(this, [this, chosen] {
        // Course and result are set before action, because the callback runs inside it.
        AppContext::setCourse(chosen);
        _result.stay_in_market = false;
        action();
    });
}

void WelcomePopup::action() {
    FZPopupManager::hide(*this);
    // _result goes out by reference after the hide, so the popup must still exist during the call.
    _okCallback(_result);
}

} // namespace fretzel
