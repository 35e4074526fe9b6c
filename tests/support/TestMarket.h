#pragma once

#include "platform/controls/Button.h"
#include "support/TestApp.h"
#include "ui/comps/CourseRenderer.h"

namespace fretzel::test {

/// The application with the real market among blank screens, and a user's ways around it.
class TestMarket : public TestApp {
public:
    explicit TestMarket(const AppSetup& setup = {});

    /// Starts, and waves away the profile callout and the headphones notice.
    void open();
    /// Enters the market anew, with or without what follows a login.
    void revisit(bool freshLogin = false);
    /// Closes the profile callout, which lies over the market on every visit of a user without a picture.
    void dismissCallout();
    /// Taps the text and lets all that follows come to its end.
    void choose(std::string_view text);

    /// The titles of the shown tiles, in the grid's order.
    [[nodiscard]] std::vector<std::string> tileTitles();
    // Both throw, which fails the test, when there is none.
    [[nodiscard]] CourseRenderer& tile(std::string_view title);
    [[nodiscard]] Button& button(std::string_view label);

    [[nodiscard]] int timesReported(const std::string& event);
};

} // namespace fretzel::test
