/*
 * Drives the ruler by dispatching tuner events by hand, then reads the red pick, the green badge
 * and the end events that the ruler sends back. A Tuner exists but is not started, so the readings
 * are the tests' own. Time passes only through the stage's advance(), which lets a test stop in
 * the middle of a move.
 */
#include "ui/player/TunerRuler.h"

#include "context/AppContext.h"
#include "support/TestApp.h"
#include "support/TunerReadings.h"
#include "ui/player/NameBadge.h"
#include "ui/player/RedPickSprite.h"
#include "ui/player/Tuner.h"
#include "ui/theme/IAppAssets.h"

#include <gtest/gtest.h>

namespace fretzel::test {
namespace {

constexpr int WIDTH = 1200;
constexpr double CENTRE = WIDTH / 2.0;
/// A move of the red pick, with the frames that it may be late.
constexpr double MOVE_MS = 850;

class TunerRulerTest : public testing::Test {
protected:
    TunerRulerTest() {
        // The assets are loaded and settled, and the Tuner made, before the ruler is added. The
        // pick is looked up last because the ruler brings it along.
        app.startOffScreen();
        AppContext::appAssets()->tunerAssets().load(OwnerRef::forever(), [] {});
        app.settle();
        tuner.emplace();
        app.stage->add<TunerRuler>(WIDTH, 160).setY(640);
        pick = app.stage.find<RedPickSprite>();
    }

    // The string asked for is A at 110 Hz, so a deviation of -5 stands for 105 Hz heard.
    void fail(double deviation) { events.stringTuneFail.dispatch({1, "A", 110, 110 + deviation}); }
    void inTune(int iteration) { events.stringInTune.dispatch({iteration, READINGS_TO_TUNE, "A", 1}); }
    [[nodiscard]] double tip() const { return pick->bounds().center().x; }

    TestApp app;
    FretzelEvents::Dispatcher& events = FretzelEvents::dispatcher();
    EventLog<TunerRulerEndEvent> ends{events.tunerRulerEnd};
    std::optional<Tuner> tuner;
    RedPickSprite* pick = nullptr;
};

TEST_F(TunerRulerTest, ThePickShowsTheDeviationAndTheLineJoinsItToTheCentre) {
    // Picks are 84 wide and a hertz is 50. Several of these moves cross the centre.
    for (const auto& [deviation, x] : std::initializer_list<std::pair<double, double>>{
             {3, 694}, {-2, 444}, {-30, 0}, {12, 1116}, {1, 594}}) {
        SCOPED_TRACE(deviation);
        ends.clear();
        fail(deviation);
        app.stage.advance(750);
        // Sent 750 into a move of 850, this opposite reading must be ignored: the pick still
        // arrives where the first one sent it.
        fail(-deviation);
        EXPECT_TRUE(ends.empty());
        app.stage.advance(100);

        // The expected x is 544 + 50 * deviation, held between 0 and 1200 - 84 = 1116. So 3 gives
        // 694 and -2 gives 444, while -30 (-956) and 12 (1144) stop at the ends.
        EXPECT_EQ(pick->x(), x);
        // The line starts at whichever of tip and centre is further left, so its width is not
        // negative on either side.
        EXPECT_EQ(pick->redLineX(), std::min(tip(), CENTRE));
        EXPECT_EQ(pick->redLineWidth(), std::abs(tip() - CENTRE));
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0].hz, 110 + deviation);
    }
}

TEST_F(TunerRulerTest, TheSecondReadingInTuneCentresThePickAndAsksForMore) {
    fail(-5);
    app.stage.advance(MOVE_MS);
    inTune(0);
    EXPECT_FALSE(app.stage.shows("Keep strumming"));
    inTune(1);
    EXPECT_TRUE(app.stage.shows("Keep strumming"));
    app.stage.advance(1050);
    EXPECT_NEAR(tip(), CENTRE, 1);
    ASSERT_EQ(ends.size(), 2u);
    // The move to the centre reports 0 as the required pitch, unlike the move after a fail.
    EXPECT_EQ(ends[1].reqHz, 0);

    fail(2);
    EXPECT_FALSE(app.stage.shows("Keep strumming"));
}

TEST_F(TunerRulerTest, TheGreenPickNamesAStringOnlyOnceItIsTuned) {
    NameBadge& green = *app.stage.find<NameBadge>();
    const auto name = [&green] { return green.descendants<Label>().at(0)->text(); };
    fail(-5);
    app.stage.advance(MOVE_MS);
    for (int iteration = 0; iteration < 5; ++iteration)
        inTune(iteration);
    // The badge is already visible after five good readings, but has no name until the success
    // event.
    EXPECT_GT(green.alpha(), 0);
    EXPECT_EQ(name(), "");

    events.stringTuneSuccess.dispatch({110, 1, "A", "D"});
    EXPECT_EQ(name(), "A");
    fail(-6);
    EXPECT_EQ(name(), "A") << "A fail while the tuned string is shown";

    events.leftPlayerCanvesEndSuccess.dispatch({});
    EXPECT_EQ(name(), "");
    inTune(1);
    EXPECT_EQ(name(), "");
}

TEST_F(TunerRulerTest, RestsOnATunedStringWhateverWasUnderWay) {
    fail(6);
    app.stage.advance(400);
    events.stringTuneSuccess.dispatch({110, 1, "A", "D"});
    // Success ends the move at once, 400 into it, without waiting for the rest.
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(ends[0].success);

    // 20 steps of 100 outlast a move of 850 twice over, so a fail that got through would show.
    for (int step = 0; step < 20; ++step) {
        fail(-6);
        app.stage.advance(100);
        ASSERT_EQ(tip(), CENTRE);
        ASSERT_EQ(pick->redLineWidth(), 0);
    }
    EXPECT_EQ(ends.size(), 2u) << "The move that was cut short still reports";
    EXPECT_EQ(app.stage.find<FrameClip>(), nullptr) << "The flash is over";

    // This event releases the pick: the next string is named and fails move it again.
    events.leftPlayerCanvesEndSuccess.dispatch({});
    EXPECT_TRUE(app.stage.shows("D"));
    fail(-6);
    app.stage.advance(MOVE_MS);
    EXPECT_LT(tip(), CENTRE);
}

} // namespace
} // namespace fretzel::test
