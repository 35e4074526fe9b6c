/*
 * Fills a scrolling block with the courses of one category. draw() empties the block and takes the
 * category's answer from the local cache, or else asks the server behind a busy indicator. Both
 * ways meet in build(), which makes the course models and lays them out as level sections or as a
 * single column. The sections are noted in `_lvlConts`, from which selectLevel() and
 * getAcviteLevels() work, so neither has anything to go by until build() has run.
 */
#include "ui/renderers/CategoryItemBlock.h"

#include "context/AppContext.h"
#include "platform/display/Quad.h"
#include "ui/comps/BusyControl.h"
#include "ui/comps/CourseRenderer.h"
#include "ui/comps/MarketText.h"
#include "ui/screens/MarketScreen.h"
#include "utils/ApiHelper.h"
#include "utils/ErrorUtils.h"
#include "utils/FZAnalytics.h"
#include "utils/LocalStorage.h"
#include "utils/SessionRetry.h"

#include <cmath>

namespace fretzel {
namespace {

// Fractions of the stage's width.
constexpr double GAP = 0.005;
constexpr double HEADER_LINE_WIDTH = 0.4;
constexpr double HEADER_LINE_HEIGHT = 0.003;
constexpr double HEADER_NAME_WIDTH = 0.2;
constexpr double HEADER_FONT_SIZE = 1.0 / 40;
constexpr double PROGRESS_TILE_WIDTH = 0.6;
constexpr double SMALL_PROGRESS_TILE_WIDTH = 0.75;
constexpr double NO_PROGRESS_WIDTH = 0.8;

// Fractions of the stage's height.
constexpr double MESSAGE_HEIGHT = 0.5;
constexpr double NO_PROGRESS_FONT_SIZE = 0.04;

constexpr double BUSY_ANIMATION_RATIO = 0.25;
constexpr Color HEADER_COLOR = 0xE0B070;

bool isSmallDevice() {
    return AppContext::deviceGroup() == Constants::DEVICE_GROUP_SMALL;
}

int getNumOfItems() {
    return isSmallDevice() ? 2 : 3;
}

} // namespace

CategoryItemBlock::CategoryItemBlock(MarketScreen& marketScreen, double h, Category data)
    : _marketScreen(marketScreen),
      _data(std::move(data)),
      _tiles{stageWidth(), std::floor(stageWidth() * GAP), getNumOfItems()} {
    setSize(_tiles.width, h);
    setPadding({.top = 2 * _tiles.gap, .bottom = _tiles.gap});
    layout().gap = _tiles.gap;
}

void CategoryItemBlock::draw() {
    // The sections hold plain pointers to child containers, so they go before the children do.
    _lvlConts.clear();
    disposeChildren();
    if (const auto cached = LocalStorage::getCategoryData(_data.name())) {
        build(*cached);
        return;
    }
    _busyIndicator =
        add<BusyControl>(nullptr, width(), stageHeight() * MESSAGE_HEIGHT, false, BUSY_ANIMATION_RATIO);
    SessionRetry::run(
        this, [this](const AnswerCallback& done) { ApiHelper::loadCourses(this, done, _data.definition()); },
        [this](const Json& answer) { loadCoursesCallback(answer); },
        [this] {
            // The indicator goes first, because the navigation may dispose of the market screen
            // before it returns.
            _busyIndicator.dispose();
            _marketScreen.navToWelcomeScreen();
        });
}

void CategoryItemBlock::loadCoursesCallback(const Json& answer) {
    _busyIndicator.dispose();
    if (!ServerAnswer::isSuccess(answer)) {
        ErrorUtils::handleServerError(answer);
        return;
    }
    // A personal category is not stored here, and neither is an answer without a course list,
    // though build() still runs on both.
    if (JsonUtil::has(answer, Constants::COURSES) && !_data.isPersonal())
        LocalStorage::addCategoryData(_data.name(), answer);
    build(answer);
}

void CategoryItemBlock::build(const Json& answer) {
    CourseLayout::Courses courses;
    for (const Json& record : JsonUtil::array(answer, Constants::COURSES)) {
        // Opening a course selects its category, so that the user comes back to this grid.
        courses.emplace_back(std::make_shared<UserCourse>(record))->setCategoryIndex(_data.index());
    }
    if (!isProgressCategory()) {
        for (const auto& bucket : CourseLayout::sortCourses(courses, MarketScreen::levelLabels()))
            addAsTiles(bucket);
        // Only the records are sorted here; the containers stay in the order of the labels until
        // selectLevel() rearranges them.
        std::ranges::sort(_lvlConts, {}, [](const Section& section) { return section.label.maxLevel; });
    } else if (JsonUtil::has(answer, Constants::COURSES)) {
        // An empty list gets a message, but an answer with no list at all leaves the block blank.
        addAsList(courses);
    }
    // With a cached answer this fires inside draw(), so a listener has to connect before that
    // call.
    built.dispatch();
}

void CategoryItemBlock::addAsList(const CourseLayout::Courses& courses) {
    if (courses.empty())
        add<Label>(
            AppContext::getText(Dictionary::LBL_NO_PROGRESS_TXT),
            MarketText::format(stageHeight() * NO_PROGRESS_FONT_SIZE, MarketText::CREAM, TextAlign::Center))
            .setSize(width() * NO_PROGRESS_WIDTH, stageHeight() * MESSAGE_HEIGHT);
    const double tileWidth =
        std::floor(width() * (isSmallDevice() ? SMALL_PROGRESS_TILE_WIDTH : PROGRESS_TILE_WIDTH));
    for (const auto& course : courses)
        add<CourseRenderer>(course, _marketScreen)
            .draw(tileWidth, _tiles.standard().height, CourseRenderer::FLAVOR_PROGRESS);
}

void CategoryItemBlock::addAsTiles(const CourseLayout::Bucket& bucket) {
    if (bucket.courses.empty())
        return;
    auto& section = add<Container>(Layout::column(Align::Center, Align::Start, _tiles.gap));
    _lvlConts.push_back({bucket.label, &section});
    addHeader(section, bucket.label.name);
    // Both steps need the same slot count, as mergeFeatured() places featured courses by where it
    // expects packRows() to start a row.
    for (const auto& row :
         CourseLayout::packRows(CourseLayout::mergeFeatured(bucket.courses, _tiles.slots), _tiles.slots))
        addRow(section, row);
}

// The parts fill the row but for one gap at each side. With a width of 1000 and a gap of 5 they
// take 390 + 5 + 200 + 5 + 390 = 990, the fives being the layout's own gaps.
void CategoryItemBlock::addHeader(Container& section, const std::string& name) const {
    auto& header = section.add<Container>(Layout::row(Align::Center, Align::Center, _tiles.gap));
    const auto addLine = [&] {
        header.add<Quad>(width() * HEADER_LINE_WIDTH - 2 * _tiles.gap,
                         std::round(width() * HEADER_LINE_HEIGHT), HEADER_COLOR);
    };
    addLine();
    header.add<Label>(name, MarketText::format(width() * HEADER_FONT_SIZE, HEADER_COLOR, TextAlign::Center))
        .setWidth(width() * HEADER_NAME_WIDTH);
    addLine();
}

void CategoryItemBlock::addRow(Container& section, const UserCourses& row) const {
    auto& line = section.add<Container>(Layout::row(Align::Start, Align::Center, _tiles.gap));
    line.setWidth(width());
    line.setPadding({.left = _tiles.gap});

    const bool isStacked = row.rednerType() == UserCourses::RENDER_TYPE_STACKED;
    // In a stacked row the "F2" tile goes straight into the line and the others into a column,
    // which is added last and so stands after it. Two standard tiles with a gap between them are
    // as high as the "F2" tile.
    auto column = isStacked
                      ? std::make_unique<Container>(Layout::column(Align::Center, Align::Center, _tiles.gap))
                      : nullptr;
    for (const auto& course : row.courses()) {
        Container& holder = isStacked && course->type() != UserCourse::TYPE_F2 ? *column : line;
        const Size size = _tiles.of(*course);
        holder.add<CourseRenderer>(course, _marketScreen).draw(size.width, size.height);
    }
    if (column)
        line.addChild(std::move(column));
}

void CategoryItemBlock::selectLevel(const std::string& label) {
    const std::string previous = std::exchange(_selectedLevel, label);
    for (const Section& section : _lvlConts) {
        // Bringing the sections forward one by one, in ascending order of level, leaves the
        // children in that order too.
        section.view->bringToFront();
        section.view->setVisible(label == LevelSelector::ALL || label == section.label.name);
    }
    if (label != LevelSelector::ALL)
        AppContext::analytics().track("Level changed",
                                      {{"category", _data.name()}, {"from", previous}, {"to", label}});
}

LevelSelector::Labels CategoryItemBlock::getAcviteLevels() const {
    LevelSelector::Labels labels;
    for (const Section& section : _lvlConts)
        labels.insert(section.label.name);
    return labels;
}

} // namespace fretzel
