#include "ui/comps/popups/CoursePopup.h"

#include "context/AppContext.h"
#include "context/IPresenter.h"
#include "platform/controls/Button.h"
#include "platform/display/Quad.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Text.h"
#include "ui/comps/BusyControl.h"
#include "ui/comps/CoursePreview.h"
#include "ui/comps/LevelMeter.h"
#include "ui/comps/MarketPicture.h"
#include "ui/comps/MarketText.h"
#include "ui/screens/MarketScreen.h"
#include "ui/theme/FretzelButtonTheme.h"
#include "ui/theme/IAppAssets.h"
#include "utils/ErrorUtils.h"
#include "utils/FZAnalytics.h"

#include <cmath>

namespace fretzel {
namespace {

/// A text's font size as a fraction of the popup's width, and the most characters that are written so large.
struct TextStyle {
    double size;
    Color color;
    TextAlign align = TextAlign::Left;
    std::size_t longest = std::string::npos;
};

constexpr TextStyle TITLE{0.04, MarketText::INK, TextAlign::Left, 20};
constexpr TextStyle ARTIST{0.035, MarketText::MUTED, TextAlign::Left, 24};
constexpr TextStyle DESCRIPTION{0.025, MarketText::INK, TextAlign::Justify, 160};
constexpr TextStyle PLAY_COUNT{0.025, MarketText::MUTED};
constexpr TextStyle PERCENTAGE{0.02, MarketText::WHITE, TextAlign::Center};
constexpr double LONG_TEXT_SCALE = 0.85;

// Fractions of the popup's height.
constexpr double PICTURE_SIDE = 0.9;
constexpr double PREVIEW_DIAMETER = 0.3;
constexpr double BUSY_ANIMATION_RATIO = 0.4;

// Fractions of the details column's width.
constexpr double CONTENT_WIDTH = 0.9;
constexpr double HEADING_WIDTH = 0.8;

// The upper block.
constexpr double LINE_HEIGHT = 0.3;
constexpr double METER_WIDTH_PER_LINE_WIDTH = 1.5 * 0.53;
constexpr double METER_WIDTH_PER_FONT_SIZE = 15;
constexpr double FLAG_WIDTH = 0.75;
constexpr double PERCENTAGE_HEIGHT_ON_FLAG = 0.6;

// The start button is an arrow, whose label keeps these fractions of its height from its ends.
constexpr double BUTTON_POINT_PADDING = 0.75;
constexpr double BUTTON_TAIL_PADDING = 0.25;

constexpr double COLUMN_PADDING = 10;
constexpr double SEPARATOR_THICKNESS = 2;
constexpr double SEPARATOR_PADDING = 5;
constexpr Color RULE_COLOR = 0xD4D1D1;

Label& addText(Sprite& parent, const std::string& text, const TextStyle& style) {
    const double scale = Text::length(text) > style.longest ? LONG_TEXT_SCALE : 1;
    const double size = stageWidth() * CoursePopup::STAGE_THIS_RATIO * style.size * scale;
    return parent.add<Label>(text, MarketText::format(size, style.color, style.align));
}

void addLevelAndPlays(Sprite& parent, const UserCourse& course, Size line) {
    const double fontSize =
        std::floor(std::floor(line.width * METER_WIDTH_PER_LINE_WIDTH) / METER_WIDTH_PER_FONT_SIZE);
    auto& row = parent.add<Container>(Layout::row(Align::Start, Align::Center, std::round(fontSize / 2)));
    row.setHeight(line.height);
    row.add<LevelMeter>(course.level(), fontSize, fontSize);
    row.add<Quad>(SEPARATOR_THICKNESS, fontSize, RULE_COLOR);
    row.add<Image>(AppContext::appAssets()->marketPersonIcon()).scaleToHeight(fontSize);
    const double room = line.width - row.width() - fontSize;
    addText(row, Format::number(course.playCount()), PLAY_COUNT).setMaxWidth(room);
}

TexturePtr flagFor(double progress) {
    const IAppAssets& assets = *AppContext::appAssets();
    if (progress <= 0)
        return assets.marketFlagBlue0();
    if (progress <= 25)
        return assets.marketFlagBlue1();
    if (progress <= 50)
        return assets.marketFlagBlue2();
    return progress < 100 ? assets.marketFlagBlue3() : assets.marketFlagGreen();
}

void createRibbon(Sprite& parent, double progress, double areaWidth) {
    auto& ribbon = parent.add<Sprite>();
    const Image& flag = ribbon.add<Image>(flagFor(progress)).scaleToWidth(areaWidth * FLAG_WIDTH);
    if (progress >= 100)
        return;
    Label& percentage = addText(ribbon, Format::number(progress) + '%', PERCENTAGE);
    percentage.setWidth(flag.width());
    percentage.centerOn({flag.width() / 2, flag.height() * PERCENTAGE_HEIGHT_ON_FLAG});
}

void addUpperBlock(Sprite& column, const UserCourse& course, Size size) {
    auto& block = column.add<Container>(Layout::row(Align::Start, Align::Start));
    block.setSize(size.width, size.height);

    const Size line{size.width * HEADING_WIDTH, std::floor(size.height * LINE_HEIGHT)};
    auto& heading = block.add<Container>(Layout::column(Align::Start, Align::End));
    heading.setSize(line.width, size.height);
    const double textWidth = line.width - COLUMN_PADDING;
    addText(heading, course.title(), TITLE).setSize(textWidth, line.height);
    addText(heading, course.artist().value_or(UserCourse::DEFAULT_ARTIST), ARTIST).setWidth(textWidth);
    addLevelAndPlays(heading, course, line);

    createRibbon(block, course.progress(), size.width - line.width);
}

/// Answers the height that it takes.
double addSeparator(Sprite& column, double width) {
    auto& separator = column.add<Container>(Layout::column());
    separator.setPadding(Padding::symmetric(SEPARATOR_PADDING, 0));
    separator.add<Quad>(width, SEPARATOR_THICKNESS, RULE_COLOR);
    return separator.height();
}

/// Runs after the popup has gone.
void loadTracksCallback(const Json& answer, const std::shared_ptr<UserCourse>& course, MarketScreen& market) {
    if (ServerAnswer::isSuccess(answer)) {
        AppContext::setTrack(nullptr);
        AppContext::setCourse(course);
        market.navToPlayer();
    } else if (ServerAnswer::isFailure(answer)) {
        AppContext::presenter().postLoad();
        trace("[CoursePopup] ", ServerAnswer::errorCode(answer));
        ErrorUtils::handleServerError(answer);
    }
}

} // namespace

CoursePopup::CoursePopup(std::shared_ptr<UserCourse> userCourse, MarketScreen& marketScreen)
    : AbstractPopup(STAGE_THIS_RATIO, HEIGHT_WIDTH_RATIO),
      _userCourse(std::move(userCourse)),
      _marketScreen(marketScreen) {
    drawme();
}

void CoursePopup::drawme() {
    drawDetails();
    loadBigImage();
}

void CoursePopup::loadBigImage() {
    auto& busy = add<BusyControl>(nullptr, height(), height(), false, BUSY_ANIMATION_RATIO);
    busy.setFontColor(0x000000);
    _busyIndicator = busy;

    // The download is the market's, so that a picture that comes too late for this popup serves the next.
    const std::string url = MarketPicture::iconAddress(_userCourse->bigIconUrl(), "default_big.png");
    MarketPicture{url, url, height()}.load(
        _marketScreen, OwnerRef(this).guard([this](const TexturePtr& texture) { drawBigImage(texture); }));
}

void CoursePopup::drawBigImage(const TexturePtr& texture) {
    _busyIndicator.dispose();
    const double side = height();
    Image& picture =
        add<Image>(texture).scaleBy(side * PICTURE_SIDE / std::max(texture->width(), texture->height()));
    picture.setPosition(std::floor((side - picture.width()) / 2), std::floor((side - picture.height()) / 2));

    if (!_userCourse->preview().value_or("").empty() && AppContext::isInternetConnected())
        addPreviewPlayer();
}

void CoursePopup::addPreviewPlayer() {
    _preview = add<CoursePreview>(*_userCourse, height(), std::floor(preRenderHeight() * PREVIEW_DIAMETER));
}

void CoursePopup::drawDetails() {
    auto& column = add<Container>(Layout::column(Align::Start));
    column.setBounds({height(), 0, width() - height(), height()});
    column.setPadding({.left = COLUMN_PADDING});
    const double contentWidth = column.width() * CONTENT_WIDTH;
    const double upperHeight = height() * DATA_UPPER_CONTAINER_RATIO - 1;

    addUpperBlock(column, *_userCourse, {column.width(), upperHeight});
    const double separatorHeight = addSeparator(column, contentWidth);
    Label& description = addText(column, _userCourse->description(), DESCRIPTION);
    description.setWordWrap(true);
    description.setSize(contentWidth, height() * DATA_MIDDILE_LOW_CONTAINER_RATIO);
    addSeparator(column, contentWidth);
    addStartButton(column, std::floor((height() - upperHeight - description.height() - separatorHeight) / 2));
}

void CoursePopup::addStartButton(Container& column, double rowHeight) {
    const double contentWidth = column.width() * CONTENT_WIDTH;
    const double roomLeft = column.height() - column.naturalSize().height;
    auto& row = column.add<Container>(Layout::row(Align::End, Align::Center));
    row.setSize(contentWidth, roomLeft - SEPARATOR_PADDING);

    auto& button = row.add<Button>(AppContext::getText(Dictionary::BTN_COURSE_POPUP_ACTION_FREE_TXT),
                                   FretzelButtonTheme::MARKET_COURSE_POPUP_BUTTON_BIG);
    button.setSize(contentWidth / 2, rowHeight);
    button.setPadding({.right = rowHeight * BUTTON_POINT_PADDING, .left = rowHeight * BUTTON_TAIL_PADDING});
    button.triggered.connect(this, [this] { startCourse(); });
}

void CoursePopup::startCourse() {
    if (_preview)
        _preview->pausePreview();
    AppContext::analytics().track("Start course", {{"course name", _userCourse->title()},
                                                   {"course id", _userCourse->id()},
                                                   {"level", _userCourse->level()},
                                                   {"platform", AppContext::platform()}});
    _marketScreen.loadTracks(_userCourse->id(),
                             [course = _userCourse, &market = _marketScreen](const Json& answer) {
                                 loadTracksCallback(answer, course, market);
                             });
    FZPopupManager::hide(*this);
}

} // namespace fretzel
