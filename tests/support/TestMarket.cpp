/*
 * Walks through the market as a user would, by taps and navigation, and looks up what is shown by
 * its text. `open` must come first, as it starts the application; `revisit` then enters the market
 * again.
 */
#include "support/TestMarket.h"

#include "context/AppContext.h"
#include "platform/controls/Callout.h"

namespace fretzel::test {

TestMarket::TestMarket(const AppSetup& setup) : TestApp(setup.withOnly(ScreenId::MARKET_SCREEN)) {}

void TestMarket::open() {
    start();
    settle();
    dismissCallout();
    choose("Ok, Got it!");
    settle();
}

void TestMarket::revisit(bool freshLogin) {
    // Set before the navigation, so that the market finds it on entry. After a fresh login the
    // callout is left to the test.
    AppContext::setFreshLogin(freshLogin);
    goTo(NavigationEvent::NAV_MARKET_SCREEN);
    if (!freshLogin)
        dismissCallout();
}

void TestMarket::dismissCallout() {
    // Without a callout this does nothing, so a visit that shows none gets no stray tap.
    if (stage.find<Callout>())
        stage.tap(Point{stage->width() / 2, 1});
}

void TestMarket::choose(std::string_view text) {
    stage.tapText(text);
    settle();
}

std::vector<std::string> TestMarket::tileTitles() {
    std::vector<std::string> titles;
    for (const CourseRenderer* shown : stage.findAll<CourseRenderer>())
        titles.push_back(shown->course().title());
    return titles;
}

CourseRenderer& TestMarket::tile(std::string_view title) {
    // When titles repeat, the first tile found wins.
    for (CourseRenderer* shown : stage.findAll<CourseRenderer>())
        if (shown->course().title() == title)
            return *shown;
    throw std::logic_error("No tile reads " + std::string(title));
}

Button& TestMarket::button(std::string_view label) {
    for (Button* shown : stage.findAll<Button>())
        if (shown->label() == label)
            return *shown;
    throw std::logic_error("No button reads " + std::string(label));
}

int TestMarket::timesReported(const std::string& event) {
    return static_cast<int>(std::ranges::count(runtime.analytics().events(), event));
}

} // namespace fretzel::test
