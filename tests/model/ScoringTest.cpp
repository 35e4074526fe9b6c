/*
 * Checks the points, bonuses and percentage that a Scoring derives from what happens to the notes
 * of a lesson. start installs a Scoring in the game status and then loads a notation, and hit and
 * hold mark its elements as matched, after which the scores are read back. The fixture listens to
 * the global score events and writes one character for each into updates, so a test can compare
 * their order as a string.
 */
#include "model/Scoring.h"

#include "context/AppContext.h"
#include "core/FrameAnalyser.h"
#include "game/GameContext.h"
#include "game/TargetZone.h"
#include "model/UserTrack.h"
#include "support/HeadlessLesson.h"
#include "utils/FretzelEvents.h"

#include <gmock/gmock.h>

namespace fretzel::test {
namespace {

class ScoringTest : public testing::Test, protected Owner {
protected:
    ScoringTest() {
        TargetZone::init(1000, 4500);
        FretzelEvents::dispatcher().scoreUpdated.connect(
            this, [this](const ScoreUpdatedEvent& event) { updates += event.bonus ? '!' : '.'; });
        FretzelEvents::dispatcher().sustainScoreUpdated.connect(this, [this] { updates += '~'; });
    }

    // The changes are applied as a JSON merge patch: null removes a weight, and a patch that is no
    // object replaces the weights altogether. The scoring is installed before the notation is
    // loaded, so that it is in place when the notes arrive. The game status owns the result, so
    // drop the reference once start is called again.
    static const Scoring& start(std::string_view notation, const Json& changedWeights = Json::object()) {
        Json weights = HeadlessLesson::weights();
        weights.merge_patch(changedWeights);
        GameContext::getGameStatus().setScoring(std::make_unique<Scoring>(weights));
        AppContext::grpModel().initGRPModel(notation);
        return *GameContext::getGameStatus().scoring();
    }

    static GRPElement& element(int id) { return *AppContext::grpModel().getGRPData().at(id); }

    // The feel is set first so that it is already in place when the match is reported.
    void hit(int id, double lateness = 0, double feel = 1) {
        element(id).setFeel(feel);
        element(id).setMatch(_frame, element(id).getTimestamp() + lateness);
    }

    // The element is flagged as sustained before the match, which makes that match count as a
    // sustain and not as a fresh hit.
    void hold(int id) {
        element(id).setIsSustainInTZ(true);
        hit(id);
    }

    /// "." for a hit, "!" for one with a bonus, "~" for a sustain.
    std::string updates;

private:
    PCP _frame = FrameAnalyser(44100, FrameAnalyser::GAME).processFrameInner();
};

TEST_F(ScoringTest, AHitEarnsItsSharesUntilTheLessonIsReset) {
    const Scoring& scoring = start("1000 1{0}:2000 1{0} 2{0}");
    EXPECT_DOUBLE_EQ(scoring.totalHitScore(), 15);
    EXPECT_DOUBLE_EQ(scoring.totalAccuracyScore(), 9);
    EXPECT_DOUBLE_EQ(scoring.totalFeelScore(), 6);

    // The note is worth 5 + 3 + 2 points and the chord twice that, 30 together. A feel of 0.9
    // leaves 1.8 of 2, and a lateness of 90 leaves 2.4 of 3. That makes 9.2 of 30, or 30.67
    // percent, rounded to 31.
    hit(0, 90, 0.9);
    EXPECT_DOUBLE_EQ(scoring.currentHitScore(), 5);
    EXPECT_DOUBLE_EQ(scoring.currentAccuracyScore(), 2.4);
    EXPECT_DOUBLE_EQ(scoring.currentFeelScore(), 1.8);
    EXPECT_EQ(scoring.totalScorePercentage(), 31);
    hit(1);
    EXPECT_DOUBLE_EQ(scoring.score(), 29.2);

    FretzelEvents::dispatcher().resetLesson.dispatch();
    EXPECT_EQ(scoring.totalScore(), 0);
    EXPECT_DOUBLE_EQ(scoring.maxTotalScore(), 30);
    // The same scoring follows the newly loaded notation. Without notes the maximum is 0, and the
    // percentage must be 0 and not the result of dividing by it.
    AppContext::grpModel().initGRPModel("");
    EXPECT_EQ(scoring.maxTotalScore(), 0);
    EXPECT_EQ(scoring.totalScorePercentage(), 0);
}

TEST_F(ScoringTest, ASustainEarnsHalfWithoutItsHitAndOnlyHitsCutTheBasePoints) {
    const Scoring& scoring = start("1000 1{0} |,,,400:2000 1{0} |,,,400", {{"max_note_score", 12.5}});
    EXPECT_DOUBLE_EQ(scoring.totalHitScore(), 2 * 12.5 * 0.5 * 1.5);
    // The note's hit share is 12.5 * 0.5 = 6.25, but a hit earns 6 because the fraction is cut.
    // The sustain that follows adds the uncut 6.25.
    hit(0);
    EXPECT_DOUBLE_EQ(scoring.currentHitScore(), 6);
    hold(0);
    EXPECT_DOUBLE_EQ(scoring.currentHitScore(), 6 + 6.25);
    // This note was never hit before its sustain, so it earns half of 6.25.
    hold(1);
    EXPECT_DOUBLE_EQ(scoring.currentHitScore(), 6 + 6.25 + 3.125);
}

TEST_F(ScoringTest, NotesAndChordsHaveTheirOwnStreaksExceptInPracticeLessons) {
    // In the first row the count restarts after each bonus, so six notes earn 2 * 7. In the second
    // the missed chord leaves the note streak alone, and the third note earns 7. In the third the
    // missed note breaks its streak, while two chords in a row earn 11.
    const struct {
        /// A note or a chord each, hit in upper case and missed in lower case.
        std::string play;
        bool practice;
        const char* updates;
        double noteBonus;
        double chordBonus;
    } cases[] = {
        {"NNNNNN", false, "..!..!", 14, 0},
        {"NCNcNC", false, "...!.", 7, 0},
        {"NNnNCC", false, "....!", 0, 11},
        {"NNNCC", true, ".....", 0, 0},
    };
    const Json streaks{{"bonus_note_hit_num", 3},
                       {"bonus_note_score", 7},
                       {"bonus_chord_hit_num", 2},
                       {"bonus_chord_score", 11}};
    // Each case replaces the scoring, and the one before must fall silent.
    for (const auto& [play, practice, expected, noteBonus, chordBonus] : cases) {
        AppContext::setTrack(std::make_shared<UserTrack>(Json{{"practice", practice}}));
        GameContext::dismissPracticeMode();
        std::string notation;
        for (const char step : play)
            notation += std::toupper(step) == 'N' ? "1 1{0}:" : "1 1{0} 2{0}:";
        const Scoring& scoring = start(notation, streaks);
        // The ids follow the order of the notation, so id also indexes play. A miss is an element
        // that leaves the target zone without a match, and it adds nothing to updates.
        for (int id = 0; id < std::ssize(play); ++id)
            std::isupper(play[id]) ? hit(id) : TargetZone::remove(element(id));

        // The exchange empties the log for the next case. A scoring left over from an earlier case
        // would show up here as extra characters.
        EXPECT_EQ(std::exchange(updates, ""), expected) << play;
        EXPECT_EQ(scoring.noteBonusScore(), noteBonus) << play;
        EXPECT_EQ(scoring.chordBonusScore(), chordBonus) << play;
        EXPECT_DOUBLE_EQ(scoring.totalScore(), scoring.score() + noteBonus + chordBonus);
    }
}

TEST_F(ScoringTest, ThePercentageRoundsHalvesUpWhateverTheWeights) {
    // One hit with its bonus earns 90 of 80, and 112.5 rounds up to 113. Unusable share weights
    // lower the earned points and the maximum alike, which leaves 100. A maximum that is
    // unreadable or overflows to infinity gives 0, and a percentage too large for an int stops at
    // its highest value.
    const std::pair<Json, int> cases[] = {
        {{{"max_note_score", 80}, {"bonus_note_score", 10}}, 113},
        {{{"hit_score_weight", nullptr}, {"feel_score_weight", Json::array()}}, 100},
        {{{"max_note_score", "many"}}, 0},
        {{{"max_note_score", 1e308}, {"hit_score_weight", 1e308}}, 0},
        {{{"bonus_note_score", 1e308}}, std::numeric_limits<int>::max()},
        {"no object", 0},
    };
    for (const auto& [weights, percentage] : cases) {
        const Scoring& scoring = start("1000 1{0}", weights);
        hit(0);
        EXPECT_EQ(scoring.totalScorePercentage(), percentage) << weights;
    }
}

} // namespace
} // namespace fretzel::test
