/*
 * Leads a new user through the market with the server's own catalogue, from sign-up over the
 * course tiles to the welcome popups after a weak and a strong score. At each stop look() waits
 * for the network and the screen to come to rest and then takes a screenshot. The checks in code
 * cover just the presence of popups and tiles. The suite runs for each pair of device and
 * language.
 */
#include "context/AppContext.h"
#include "dictionary/Dictionary.h"
#include "http/HttpCaller.h"
#include "support/LocalServer.h"
#include "support/TestMarket.h"
#include "ui/comps/CategorySelectorItem.h"
#include "ui/comps/CoursePreview.h"
#include "ui/comps/popups/WelcomePopup.h"
#include "ui/renderers/CategoryItemBlock.h"
#include "utils/LoginHelper.h"

#include <gmock/gmock.h>

namespace fretzel::test {
namespace {

/// The real server's catalogue in the real market, on a device and in a language.
class StarterCatalogue : public testing::TestWithParam<std::tuple<bool, std::string>> {
protected:
    StarterCatalogue() {
        // The routes that the test runtime starts with are dropped, so that requests go to the
        // server connected next.
        app.runtime.http().clearRoutes();
        server.connect(app.runtime);
    }

    void settle() {
        // Settling the screen can send new requests, whose answers change the screen again, hence
        // several rounds of waiting for both.
        for (int round = 0; round < 3; ++round) {
            ASSERT_TRUE(app.runtime.spinUntil([&] {
                // Holds for an empty list as well, so a round without requests does not wait.
                return std::ranges::all_of(app.runtime.http().requests(), [](const SentRequest& request) {
                    return request.isAnswered() || request.isCancelled();
                });
            }));
            app.settle();
        }
    }

    void look(const std::string& view) {
        settle();
        // The grid gives "catalogue-grid-small-ru_RU" on the small device and
        // "catalogue-grid-en_us" on the tablet.
        app.stage.screenshot("catalogue-" + view + (isSmall ? "-small-" : "-") + locale);
    }

    void logInAfterScoring(int percent) {
        // Posted without a callback, so the settle() that follows is what waits for the score to
        // arrive.
        HttpCaller().doPost(server.address() + "/API/postScore/json",
                            {{"songID", 1010}, {"score", percent}, {"total_score", percent}, {"tempo", 100}},
                            OwnerRef::forever(), {}, false);
        settle();
        AppContext::setCourse(nullptr);
        app.revisit(/*freshLogin=*/true);
        settle();
        ASSERT_NE(app.stage.find<WelcomePopup>(), nullptr);
    }

    // Both values must be declared before app, whose initialiser reads them.
    const bool isSmall = std::get<0>(GetParam());
    const std::string locale = std::get<1>(GetParam());
    LocalServer server;
    TestMarket app{{.account = AppSetup::Account::LoggedOut,
                    .device = isSmall ? SMALL_DEVICE : TABLET,
                    .locale = locale}};
};

TEST_P(StarterCatalogue, ShowsEveryTextWhole) {
    app.start();
    settle();
    LoginHelper::createUser(TestBackend::EMAIL, TestBackend::PASSWORD, "Ada", OwnerRef::forever(),
                            [](const Json&) {});
    settle();
    app.revisit(/*freshLogin=*/true);
    look("new-user");
    app.closePopup();
    look("notices");
    app.dismissCallout();
    app.choose("Ok, Got it!");
    look("grid");

    auto& grid = *app.stage.find<CategoryItemBlock>();
    const auto tiles = app.stage.findAll<CourseRenderer>();
    ASSERT_FALSE(tiles.empty());
    for (const CourseRenderer* tile : tiles) {
        // Brings the tile's top edge to the grid's. With the scroll at 100, the tile at 500 and
        // the grid at 200 on the stage, the new position is 400. The current scroll is included
        // because stage bounds already reflect it.
        grid.setScrollPosition(grid.scrollPosition() + tile->stageBounds().y - grid.stageBounds().y);
        app.stage.tap(*tile);
        look("course" + std::to_string(tile->course().id()));
        EXPECT_NE(app.stage.find<CoursePreview>(), nullptr) << tile->course().title();
        app.closePopup();
    }
    look("grid-end");

    // The same lesson is scored twice, low and then high, to bring up two different welcome
    // popups.
    logInAfterScoring(40);
    look("retry");
    logInAfterScoring(90);
    look("next");
    app.closePopup();
    app.dismissCallout();
    app.stage.tap(*app.stage.find<CategorySelectorItem>());
    look("progress");
    // Choosing the category leaves a single course in view.
    EXPECT_EQ(app.tileTitles().size(), 1);
}

// Two devices and four languages make eight runs.
INSTANTIATE_TEST_SUITE_P(Market, StarterCatalogue,
                         testing::Combine(testing::Bool(),
                                          testing::Values("en_us", "ru_RU", "es_ES", "pt_PT")));

} // namespace
} // namespace fretzel::test
