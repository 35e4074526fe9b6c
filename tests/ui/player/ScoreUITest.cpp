/*
 * Plays short lessons through LaneTest and reads the score panel back from its labels: those that
 * stick out to its left are the flags, and the last one is the total. Expected texts are worked
 * out from the game's own scoring and accuracy, so a test compares what is shown with what was
 * counted. Playing and waiting move the lesson on, so the steps within a test build on each other.
 */
#include "ui/player/ScoreUI.h"

#include "LaneTest.h"
#include "dictionary/Dictionary.h"
#include "game/GameContext.h"
#include "model/GRPModel.h"
#include "ui/theme/FretzelButtonTheme.h"

namespace fretzel::test {
namespace {

using namespace testing;

class ScoreUITest : public LaneTest {
protected:
    /// The texts of the flags that stand out from behind the score.
    [[nodiscard]] std::vector<std::string> flags() {
        const ScoreUI& score = *stage.find<ScoreUI>();
        std::vector<std::string> texts;
        // A label counts as a flag once its left edge lies further left than the panel's own, so
        // one still hidden behind the panel is left out.
        for (const Label* label : score.descendants<Label>())
            if (label->stageBounds().x < score.stageBounds().x)
                texts.push_back(label->text());
        return texts;
    }

    [[nodiscard]] std::string total() { return stage.find<ScoreUI>()->descendants<Label>().back()->text(); }

    [[nodiscard]] static std::string earned() {
        return std::to_string(int(GameContext::getGameStatus().scoring()->totalScore()));
    }

    // The index is the element's place in the lesson, from 0. The accuracy is cut, not rounded:
    // 97.9 reads as 97%.
    [[nodiscard]] static std::string praiseFor(std::size_t index) {
        const double accuracy = AppContext::grpModel().getGRPData().at(index)->accuracy();
        return "Cool! " + std::to_string(int(accuracy)) + "% accurate";
    }

    /// The engine hears a note this much after it is plucked.
    static constexpr double ON_TIME = -40;
};

TEST_F(ScoreUITest, OneNoticeRunsItsCourseWhileTheTotalFollowsEveryHit) {
    play("1000 3{0}:2000 2{0}:4000 1{0}:7000 3{0} |,,,1200");
    playAlong(1600, ON_TIME);
    EXPECT_THAT(flags(), ElementsAre(praiseFor(0)));
    const std::string afterOne = total();
    EXPECT_EQ(afterOne, earned());

    // This hit lands while the first notice is still up. Were its praise queued, it would be
    // showing at 3200.
    playAlong(2600, ON_TIME);
    EXPECT_NE(total(), afterOne);
    waitUntil(3200);
    EXPECT_THAT(flags(), IsEmpty()) << "The second notice neither followed the first nor kept it out";

    playAlong(4600, ON_TIME);
    EXPECT_THAT(flags(), ElementsAre("Combo! Bonus points!"));

    // At 200 the hit is late but still scores, and ringing for 1200 meets the sustain that the
    // notation asks for.
    playAlong(8400, 200, {.ringMs = 1200});
    ASSERT_TRUE(AppContext::grpModel().getGRPData()[3]->isSustainMatched());
    EXPECT_EQ(total(), earned());
    EXPECT_THAT(flags(), IsEmpty()) << "A late hit earns no praise";

    tapButton(FretzelButtonTheme::PLAYER_REWIND_BUTTON);
    EXPECT_EQ(total(), "0");
}

TEST_F(ScoreUITest, AWaitCountsDownUntilItIsPlayedOrRunsOut) {
    lesson(0)["practice"] = true;
    play("1000 3{0}:3000 2{0}");
    keepSilent(2500);
    EXPECT_THAT(flags(), ElementsAre("Stop practice", "14 seconds"));
    // Four more seconds of silence take the count from 14 to 10.
    keepSilent(4000);
    EXPECT_THAT(flags(), ElementsAre("Stop practice", "10 seconds"));
    playElement(0);
    keepSilent(300);
    EXPECT_THAT(flags(), ElementsAre("Stop practice"));

    waitUntil(3000);
    keepSilent(16'000);
    EXPECT_THAT(flags(), ElementsAre("Stop practice", "0 seconds"));
    keepSilent(1200);
    EXPECT_THAT(flags(), ElementsAre("Stop practice"));
}

TEST_F(ScoreUITest, StoppingThePracticeHoldsUntilTheLessonIsRestarted) {
    lesson(0)["practice"] = true;
    play("1000 3{0}:3000 2{0}:4000 1{0}");
    keepSilent(2500);
    tapKey(Dictionary::BTN_PLAYER_SCREEN_STOP_PRACTICE_TXT);
    keepSilent(400);
    EXPECT_THAT(flags(), IsEmpty());
    playAlong(3600, ON_TIME);
    EXPECT_THAT(flags(), ElementsAre(praiseFor(1)));
    // The element due at 4000 goes unplayed, yet the clock runs past it. After the rewind it halts
    // at 1000 again.
    keepSilent(1000);
    EXPECT_GT(lessonClock(), 4500);

    tapButton(FretzelButtonTheme::PLAYER_REWIND_BUTTON);
    keepSilent(1500);
    EXPECT_THAT(flags(), ElementsAre("Stop practice"));
    EXPECT_NEAR(lessonClock(), 1000, 17);
}

} // namespace
} // namespace fretzel::test
