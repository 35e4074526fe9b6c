#include "ui/comps/CourseRenderer.h"

#include "context/AppContext.h"
#include "context/Constants.h"
#include "platform/controls/Label.h"
#include "platform/display/Quad.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "ui/comps/LevelMeter.h"
#include "ui/comps/MarketText.h"
#include "ui/comps/popups/CoursePopup.h"
#include "ui/screens/MarketScreen.h"
#include "utils/FZAnalytics.h"

#include <cmath>

namespace fretzel {
namespace {

constexpr double RESTING_ALPHA = 0.99;
constexpr double PRESSED_ALPHA = 0.8;

// Fractions of the tile's width.
constexpr double MARGIN = 0.02;
constexpr double MIDDLE_WIDTH = 0.8;
constexpr double PROGRESS_MIDDLE_WIDTH = 0.55;
constexpr double SMALL_PROGRESS_MIDDLE_WIDTH = 0.49;
constexpr double PROGRESS_WIDTH = 0.25;

// Fractions of the tile's height.
constexpr double ICON_SIDE = 0.8;
constexpr double TITLE_TOP = 0.05;
constexpr double METER_TOP = 0.6;
constexpr double METER_HEIGHT = 0.25;
constexpr double BAR_HEIGHT = 0.125;
constexpr double PROGRESS_GAP = 0.05;

// The middle part.
constexpr double PROGRESS_FONT_SCALE = 0.9;
constexpr double TITLE_HEIGHT_PER_ARTIST_DROP = 1.25;
constexpr double METER_WIDTH = 0.65;
constexpr double PROGRESS_METER_WIDTH = 0.75;
constexpr double METER_WIDTH_PER_FONT_SIZE = 14;

// The progress part.
constexpr double WIDTH_PER_PERCENT_FONT_SIZE = 10;
constexpr double WIDTH_PER_DATE_FONT_SIZE = 13.5;
constexpr Color BAR_COLOR = 0xD4D1D1;
constexpr Color BAR_FILL_COLOR = 0x37528C;

double middleWidthRatio(CourseRenderer::Flavor flavor) {
    if (flavor != CourseRenderer::FLAVOR_PROGRESS)
        return MIDDLE_WIDTH;
    return AppContext::deviceGroup() == Constants::DEVICE_GROUP_SMALL ? SMALL_PROGRESS_MIDDLE_WIDTH
                                                                      : PROGRESS_MIDDLE_WIDTH;
}

/// The larger the tile, the smaller its guitars are beside its texts.
double fontSizePerGuitarWidth(const std::string& type) {
    return type == UserCourse::TYPE_F1 ? 2 : type == UserCourse::TYPE_F2 ? 1.2 : 0.8;
}

/// Unlike the grid, the tile takes a type that is there but empty for a featured one.
bool hasSmallIcon(const UserCourse& course) {
    return JsonUtil::text(course.data(), "type", Constants::COURSE_TYPE_STANDARD) ==
           Constants::COURSE_TYPE_STANDARD;
}

} // namespace

CourseRenderer::FontSizes CourseRenderer::fontSizesFor(double width, std::size_t titleLength,
                                                       std::size_t artistLength) {
    const double titleShare = titleLength > 30   ? std::min(double(titleLength) - 12, 22.0)
                              : titleLength > 22 ? 16
                                                 : 13;
    const double artistShare = artistLength > 22 ? double(artistLength) / 2 : 13;
    const double title = std::floor(width / titleShare);
    return {title, std::floor(std::min(width / artistShare / 1.2, title))};
}

CourseRenderer::CourseRenderer(std::shared_ptr<UserCourse> userCourse, MarketScreen& marketScreen)
    : Container(Layout::row()), _userCourse(std::move(userCourse)), _marketScreen(marketScreen) {
    setAlpha(RESTING_ALPHA);
    onTouch(this, [this](const Touch& touch) { handleTouch(touch); });
}

void CourseRenderer::draw(double newWidth, double newHeight, Flavor courseFlavor) {
    const double margin = std::round(newWidth * MARGIN);
    const double iconSide = std::floor(newHeight * ICON_SIDE);
    setSize(newWidth, newHeight);
    setPadding({.left = margin});
    layout().gap = margin;

    createBackground();
    getCourseIcon(iconSide);
    createMiddleChunk(std::floor(newWidth * middleWidthRatio(courseFlavor)), newWidth - iconSide - 3 * margin,
                      courseFlavor);
    if (courseFlavor == FLAVOR_PROGRESS)
        createLastChunkProgress();
}

MarketPicture CourseRenderer::picture(std::string_view kind, std::string url, double width) const {
    return {std::string(kind) + course().title() + '_' + std::to_string(course().id()), std::move(url),
            width};
}

void CourseRenderer::createBackground() {
    setBackground(Skin::flat(MarketText::WHITE));
    if (const auto url = course().backgroundIconUrl(); url && !url->empty())
        picture("_bg_", *url, width()).load(this, [this](const TexturePtr& texture) {
            // The store may hold it at the width of another tile of this course.
            setBackground(Skin::tiled(texture, width() / texture->width()));
        });
}

void CourseRenderer::getCourseIcon(double side) {
    auto& column = add<Container>(Layout::row(Align::Center, Align::Center));
    column.setSize(side, height());
    const auto url = hasSmallIcon(course()) ? course().smallIconUrl() : course().featuredIconUrl();
    picture("", MarketPicture::iconAddress(url, "default.png"), side)
        .load(column, [&column, side](const TexturePtr& texture) {
            column.add<Image>(texture).scaleBy(side / std::max(texture->width(), texture->height()));
        });
}

void CourseRenderer::createMiddleChunk(double middleWidth, double room, Flavor flavor) {
    auto& middle = add<Sprite>();
    middle.setSize(std::min(middleWidth, room), height());

    const bool showsProgress = flavor == FLAVOR_PROGRESS;
    const auto addLine = [&](const std::string& text, double size, Color color, double y) -> Label& {
        auto& line = middle.add<Label>(
            text, MarketText::format(size * (showsProgress ? PROGRESS_FONT_SCALE : 1), color));
        line.setWidth(middle.width());
        line.setY(std::round(y));
        return line;
    };
    const std::string title = course().title();
    const std::string artist = course().artist().value_or(UserCourse::DEFAULT_ARTIST);
    const FontSizes sizes = fontSizesFor(middleWidth, Text::length(title), Text::length(artist));
    const double top = height() * TITLE_TOP;
    const Label& titleLine = addLine(title, sizes.title, MarketText::INK, top);
    addLine(artist, sizes.artist, MarketText::MUTED, top + titleLine.height() / TITLE_HEIGHT_PER_ARTIST_DROP);

    middle
        .addChild(
            getLevelCountCont(std::floor(middleWidth * (showsProgress ? PROGRESS_METER_WIDTH : METER_WIDTH))))
        .setY(std::round(height() * METER_TOP));
}

std::unique_ptr<DisplayObject> CourseRenderer::getLevelCountCont(double meterWidth) const {
    const double fontSize = std::floor(meterWidth / METER_WIDTH_PER_FONT_SIZE);
    auto meter = std::make_unique<LevelMeter>(course().level(), fontSize,
                                              fontSize / fontSizePerGuitarWidth(course().type()));
    meter->setSize(meterWidth, std::floor(height() * METER_HEIGHT));
    return meter;
}

void CourseRenderer::createLastChunkProgress() {
    const double partWidth = std::floor(width() * PROGRESS_WIDTH);
    auto& part =
        add<Container>(Layout::column(Align::Start, Align::Center, std::round(height() * PROGRESS_GAP)));
    const auto addLine = [&](const std::string& text, double widthPerFontSize, Color color) {
        part.add<Label>(text, MarketText::format(partWidth / widthPerFontSize, color)).setWidth(partWidth);
    };

    const double progress = course().progress();
    addLine(Format::number(progress) + "% " + AppContext::getText(Dictionary::LBL_COMPLETED_TXT),
            WIDTH_PER_PERCENT_FONT_SIZE, MarketText::INK);

    auto& bar = part.add<Sprite>();
    const double barHeight = std::floor(height() * BAR_HEIGHT);
    bar.add<Quad>(partWidth, barHeight, BAR_COLOR);
    bar.add<Quad>(partWidth * std::clamp(progress / 100, 0.0, 1.0), barHeight, BAR_FILL_COLOR);

    const auto lastPlayed = course().lastPlayed();
    addLine(AppContext::getText(Dictionary::LBL_LAST_PLAYED_ON_TXT) + ' ' +
                (lastPlayed ? Format::date(*lastPlayed) : ""),
            WIDTH_PER_DATE_FONT_SIZE, MarketText::MUTED);
}

void CourseRenderer::handleTouch(const Touch& touch) {
    setAlpha(RESTING_ALPHA);
    if (touch.phase == Touch::Phase::Moved)
        return;
    const bool wasFollowed = std::exchange(_followsTouch, false);
    if (MarketScreen::isScrolling)
        return;
    if (touch.phase == Touch::Phase::Began) {
        _followsTouch = true;
        setAlpha(PRESSED_ALPHA);
    } else if (touch.phase == Touch::Phase::Ended && wasFollowed && touch.inside) {
        openCourse();
    }
}

void CourseRenderer::openCourse() {
    AppContext::analytics().track("Open course", {{"course name", course().title()},
                                                  {"course id", course().id()},
                                                  {"platform", AppContext::platform()}});
    _marketScreen.showPopup<CoursePopup>(_userCourse, _marketScreen);
}

} // namespace fretzel
