#pragma once

#include "http/ServerAnswer.h"
#include "model/Category.h"
#include "ui/comps/LevelSelector.h"
#include "ui/comps/popups/WelcomePopup.h"
#include "ui/screens/AppScreen.h"
#include "ui/screens/ExitConfirmation.h"

namespace fretzel {

class CourseArea;
class HeadphonesNotice;

/// The catalogue: the user's header, the category and level bars, and the courses of the selected category.
/// After a login it also runs the server's prompt and offers a course or a lesson to go on with.
class MarketScreen final : public AppScreen {
public:
    static constexpr const char* ID = ScreenId::MARKET_SCREEN;

    /// True while a course grid scrolls; tiles ignore taps meanwhile.
    static inline bool isScrolling = false;

    /// The catalogue's level labels, as the server sent them.
    [[nodiscard]] static std::vector<LevelLabel> levelLabels();

    MarketScreen();

    /// Shows the grid of the category at that position.
    void selectCategory(std::size_t index);
    /// Does nothing until the level bar has been built.
    void setActiveButtons(const LevelSelector::Labels& activeLabels);

    /// Loads a course's lessons into the context, behind the busy overlay. When the session has been lost for
    /// good the user is logged out, and `callback` is not called; nor is it once the market has gone.
    void loadTracks(int courseId, AnswerCallback callback);

    void navToPlayer();
    /// Logs the user out.
    void navToWelcomeScreen();

protected:
    void initialize() override;

private:
    void loadCatagoriesCallback(const Json& answer);
    void buildHeader();
    void selectLevel(const std::string& label);
    void showLevelBar(bool show);

    void greet(const Json& answer);
    void welcomeCallback(const WelcomePopup::Result& result);
    void showCoursePopup();
    void showHeadphonesNotification();
    void hideHeadphonesNotification();

    std::vector<Category> _catagories;
    CourseArea& _mainSprite;
    Weak<LevelSelector> _lvlSelector;
    Weak<DisplayObject> _line;
    Weak<HeadphonesNotice> _headPhonesCont;
    ExitConfirmation _exitConfirmation{*this, ID};
};

} // namespace fretzel
