/*
 * Loads the course categories and keeps the category bar, the level bar and the course area in
 * step. initialize() requests the categories, and their callback builds the bars, selects the
 * first category to show and, after a fresh login, goes on to greet(). Requests run through
 * SessionRetry, whose last callback leads to the welcome screen. The level bar and its line do not
 * exist until buildHeader() has run, so code that can be called earlier checks for them.
 */
#include "ui/screens/MarketScreen.h"

#include "context/AppContext.h"
#include "context/IPresenter.h"
#include "dictionary/Dictionary.h"
#include "model/UserCourse.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "ui/ActionHandler.h"
#include "ui/comps/CategorySelector.h"
#include "ui/comps/CourseArea.h"
#include "ui/comps/HeadphonesNotice.h"
#include "ui/comps/MarketHeader.h"
#include "ui/comps/popups/CoursePopup.h"
#include "ui/renderers/CategoryItemBlock.h"
#include "ui/theme/FretzelMobileTheme.h"
#include "utils/ApiHelper.h"
#include "utils/ErrorUtils.h"
#include "utils/PushPayload.h"
#include "utils/SessionRetry.h"

#include <cmath>

namespace fretzel {
namespace {

// Fractions of the category bar's height.
constexpr double LEVEL_BAR_HEIGHT = 0.8;
constexpr double NAME_FONT_SIZE = 1 / 2.8;

/// The line under the level bar, whose height is a fraction of the stage's width.
constexpr double LINE_HEIGHT = 0.0015;
constexpr Color LINE_COLOR = 0xB9B6B6;

double categoryBarHeight() {
    return std::floor(stageHeight() * FretzelMobileTheme::MARKET_CATEGORY_SELECTOR_RATIO);
}

double levelBarTop() {
    return MarketHeader::stripHeight() + categoryBarHeight();
}

double levelBarHeight() {
    return std::round(categoryBarHeight() * LEVEL_BAR_HEIGHT);
}

} // namespace

// Without application properties the list is empty, and CourseLayout::sortCourses() then puts all
// courses under one label.
std::vector<LevelLabel> MarketScreen::levelLabels() {
    const auto properties = AppContext::appProperties();
    return properties ? properties->marketLabel() : std::vector<LevelLabel>{};
}

MarketScreen::MarketScreen() : _mainSprite(add<CourseArea>(*this)) {
    setBackButtonHandler([this] { _exitConfirmation.toggle(); });
}

void MarketScreen::initialize() {
    const auto request = [this](const AnswerCallback& done) {
        // The categories are requested only from the callback of consume(), and the login flag is
        // read at that moment. It is cleared only after a successful answer, so a repeated request
        // still carries it.
        PushPayload::consume(this, [this, done] {
            ApiHelper::loadCatagories(this, done, {{"action_suggest", AppContext::freshLogin()}});
        });
    };
    SessionRetry::run(
        this, request, [this](const Json& answer) { loadCatagoriesCallback(answer); },
        [this] { navToWelcomeScreen(); });
}

void MarketScreen::loadCatagoriesCallback(const Json& answer) {
    if (!ServerAnswer::isSuccess(answer)) {
        // The screen may be disposed once this returns, so what follows must not touch its
        // members.
        navToWelcomeScreen();
        ErrorUtils::handleServerError(answer);
        return;
    }
    for (const Json& record : JsonUtil::array(answer, Constants::CATEGORIES)) {
        // The index is the category's place in `_catagories`. selectCategory() looks categories up
        // by it, and the blocks hand it back as the selected category.
        const auto index = static_cast<int>(_catagories.size());
        _catagories.emplace_back(record).setIndex(index);
    }
    buildHeader();
    AppContext::presenter().postLoad();
    // The category bar has selected it already, but there was no level bar yet to follow suit.
    if (const auto index = CategorySelector::initialIndex(_catagories.size()))
        selectCategory(*index);

    if (AppContext::freshLogin()) {
        // Clearing the flag before the actions run keeps a later visit from greeting again. The
        // answer is copied into the callback, which may run after this function has returned.
        AppContext::setFreshLogin(false);
        ActionHandler(answer).process(this, [this, answer] { greet(answer); });
    }
}

void MarketScreen::buildHeader() {
    auto& catSelector = add<CategorySelector>(width(), categoryBarHeight(), _catagories, *this);
    catSelector.setY(MarketHeader::stripHeight());

    _lvlSelector = add<LevelSelector>(width(), levelBarHeight(), levelLabels());
    _lvlSelector->setY(levelBarTop());
    _lvlSelector->levelSelected.connect(this, [this](const std::string& label) { selectLevel(label); });
    _line = add<Quad>(width(), std::round(width() * LINE_HEIGHT), LINE_COLOR);
    _line->setY(levelBarTop() + levelBarHeight());
    catSelector.bringToFront(); // Its arrow hangs over the level bar.

    add<MarketHeader>(*this, categoryBarHeight() * NAME_FONT_SIZE);
}

void MarketScreen::selectCategory(std::size_t index) {
    const CategoryItemBlock& block = _mainSprite.show(_catagories.at(index));
    if (_lvlSelector) {
        _lvlSelector->selectButton(block.selectedLevel());
        // A block that still waits for its courses has no active levels yet; the public
        // setActiveButtons() can supply them later.
        _lvlSelector->setActiveButtons(block.getAcviteLevels());
        showLevelBar(!block.isProgressCategory());
    }
    AppContext::setSelectedCategory(block.data().index());
}

// Without the level bar the course area moves up to take its place. Call this only after
// buildHeader(), as neither pointer is checked.
void MarketScreen::showLevelBar(bool show) {
    _lvlSelector->setVisible(show);
    _line->setVisible(show);
    _mainSprite.setTop(levelBarTop() + (show ? levelBarHeight() : 0));
}

void MarketScreen::setActiveButtons(const LevelSelector::Labels& activeLabels) {
    if (_lvlSelector)
        _lvlSelector->setActiveButtons(activeLabels);
}

void MarketScreen::selectLevel(const std::string& label) {
    // There may be no current block, in which case the choice of level has no effect.
    if (CategoryItemBlock* block = _mainSprite.curCategoryBlock())
        block->selectLevel(label);
}

void MarketScreen::greet(const Json& answer) {
    // A course that is already set takes precedence over a welcome offer, and with neither only
    // the headphones notice appears.
    if (AppContext::course())
        showCoursePopup();
    else if (WelcomePopup::hasOffer(answer))
        showPopup<WelcomePopup>(answer, this,
                                [this](const WelcomePopup::Result& result) { welcomeCallback(result); });
    showHeadphonesNotification();
}

void MarketScreen::welcomeCallback(const WelcomePopup::Result& result) {
    if (result.stay_in_market)
        return;
    if (result.is_new_user) {
        showCoursePopup();
        return;
    }
    // greet() opens the welcome popup only while no course is set, so one must have been set by
    // the time the popup reports a result that leads here.
    loadTracks(AppContext::course()->id(), [this](const Json& answer) {
        if (ServerAnswer::isSuccess(answer)) {
            navToPlayer();
        } else {
            AppContext::presenter().postLoad();
            ErrorUtils::handleServerError(answer);
        }
    });
}

void MarketScreen::showCoursePopup() {
    showPopup<CoursePopup>(AppContext::course(), *this);
}

void MarketScreen::loadTracks(int courseId, AnswerCallback callback) {
    // The course id is captured by value, since the request may run after loadTracks() has
    // returned.
    const auto request = [this, courseId](const AnswerCallback& done) {
        ApiHelper::loadTracks(courseId, this, done,
                              {AppContext::getText(Dictionary::LBL_BUSY_CONTROL_RETRIEVING_LESSONS_TXT),
                               Constants::SCREENS_OVERLAY_OPACITY});
    };
    SessionRetry::run(this, request, std::move(callback), [this] { navToWelcomeScreen(); });
}

void MarketScreen::showHeadphonesNotification() {
    _headPhonesCont = add<HeadphonesNotice>();
}

void MarketScreen::hideHeadphonesNotification() {
    if (_headPhonesCont)
        _headPhonesCont->hide();
}

void MarketScreen::navToPlayer() {
    // The notice is hidden before navigating, because the screen may be gone afterwards, or may
    // stay up while the next one loads.
    hideHeadphonesNotification();
    navigate(NAV_PLAYER_SCREEN);
}

void MarketScreen::navToWelcomeScreen() {
    hideHeadphonesNotification();
    // The logout flag goes along on each way to the welcome screen from here, whether the session
    // was lost or the categories failed to load.
    navigate(NAV_WELCOME_SCREEN, {.logout = true});
}

} // namespace fretzel
