/*
 * Moves lesson elements past the current time, frame by frame, and checks which steps LessonWindow
 * reports and which elements it keeps in view. A table gives each passage as frame times and one
 * expected log. The parameterised test advances the window through them, sets a match where the
 * table asks, and writes steps and misses to the same string, so their order is checked too.
 * TargetZone is static state, which the fixture sets up before a window is built.
 */
#include "game/LessonWindow.h"

#include "context/AppContext.h"
#include "core/FrameAnalyser.h"
#include "game/GameContext.h"
#include "game/TargetZone.h"
#include "model/UserTrack.h"
#include "support/TestRuntime.h"
#include "utils/FretzelEvents.h"

#include <gmock/gmock.h>

namespace fretzel::test {
namespace {

using namespace testing;

// An element at 5000 is in view from 500 (5000 - 4500) to 6125 (5000 + 1125); a sustain puts off
// the end by its length.
constexpr LessonWindow::Reach REACH{.ahead = 4500, .behind = 1125, .sustainTail = 100};
// Indexed by the number of the step, so the order must follow ElementPassage::Step.
constexpr std::array STEP_NAMES{"none",       "wait",        "due",  "hit",  "missed",
                                "sustain-in", "sustain-out", "ring", "still"};

/// Stands among the frame times for a match of the element between two frames.
constexpr int MATCH = -1;

struct Passage {
    const char* name;
    /// The sustain of the one element, whose time is 1000.
    int sustain;
    std::vector<int> frames;
    /// Each step with its time, and "!" for each miss that is reported.
    const char* expected;
    bool practice = false;
};

// With the element at 1000, the first passage shows both edges: 849 is too early, 850 makes it
// due, 1450 still belongs to the window, 1451 is the miss and 1452 adds nothing. The "!" precedes
// its step because the miss is reported while the window advances, before the step is logged.
const Passage PASSAGES[] = {
    {"BothEdgesBelongToTheWindow", 0, {849, 850, 1450, 1451, 1452}, "due@850 ! missed@1451"},
    {"AHitShowsOnTheNextFrame", 0, {900, MATCH, 916, 1500}, "due@900 hit@916"},
    {"DueOnTheVeryFirstFrame", 0, {1000, MATCH, 1016}, "due@1000 hit@1016"},
    {"ItsOwnTimeComesBeforeAShortSustain",
     100,
     {1000, MATCH, 1016, 1032},
     "due@1000 sustain-in@1016 hit@1032"},
    {"AHeldNoteRingsInTwoHalves",
     1000,
     {900, MATCH, 916, 932, 1500, 1501, 1516, MATCH, 1532, 1900, 1901, 1950, 1951},
     "due@900 hit@916 ring@932 ring@1500 still@1501 sustain-in@1516 ring@1532 ring@1900 still@1901 "
     "sustain-out@1951"},
    {"AnUnplayedSustainPutsOffTheMiss",
     1000,
     {900, 1350, 1451, 1950, 1951, 1952},
     "due@900 sustain-in@1350 ! sustain-out@1951"},
    {"ALongFrameSkipsTheWindow", 0, {800, 1500, 1516, 9000}, "! missed@1500"},
    {"ALongFrameSkipsTheWindowIntoTheSustain", 1000, {800, 1500, 1516, 1960, 9000}, "! missed@1500"},
    {"ALongFrameSkipsTheWholeLane", 0, {9000, 9016}, "! missed@9000"},
    {"ALongFrameLeavesItInTheZone", 0, {900, 9000, 9016}, "due@900 ! missed@9000"},
    {"ALongFrameLeavesItsSustainInTheZone",
     1000,
     {900, 1400, 9000, 9016},
     "due@900 sustain-in@1400 ! sustain-out@9000"},
    {"ALongFrameFollowsAHit", 1000, {900, MATCH, 9000, 9016}, "due@900 hit@9000 still@9000"},
    {"AWaitBeginsJustBeforeItsTime", 0, {995, 996}, "due@995 wait@996", true},
    {"AWaitBeginsLateAfterALongFrame", 0, {800, 1449}, "wait@1449 due@1449", true},
    {"NoWaitAtTheWindowsEnd", 0, {800, 1450}, "due@1450", true},
    {"NoWaitForAnEarlyHit", 0, {900, MATCH, 1000}, "due@900 hit@1000", true},
};

class LessonWindowTest : public TestWithParam<Passage>, protected Owner {
protected:
    LessonWindowTest() { TargetZone::init(1000, 4500); }

    // The elements belong to the shared model, so the reference holds only until the next parse.
    static const GRPModel::Elements& parse(const std::string& notation) {
        AppContext::grpModel().initGRPModel(notation);
        return AppContext::grpModel().getGRPData();
    }

    TestRuntime runtime;
};

TEST_P(LessonWindowTest, AnElementTakesItsSteps) {
    const Passage& passage = GetParam();
    // Practice decides whether "wait" steps appear, so each passage sets its own track.
    AppContext::setTrack(std::make_shared<UserTrack>(nlohmann::json{{"practice", passage.practice}}));
    const auto& elements = parse("1000 3{0} |,,," + std::to_string(passage.sustain));
    LessonWindow window(elements);
    // Gets no samples: its frame only fills the argument that setMatch() takes.
    FrameAnalyser analyser(44100, FrameAnalyser::GAME);

    std::string log;
    FretzelEvents::dispatcher().miss.connect(this, [&](const ElementEvent&) { log += "! "; });
    for (const int now : passage.frames) {
        if (now == MATCH) {
            // A match makes sense only while the element is in the zone; a passage that breaks
            // this stops here with its log so far.
            ASSERT_THAT(TargetZone::getTargetElemIds(), ElementsAre(0)) << log;
            elements[0]->setMatch(analyser.processFrameInner(), 1000);
            // A match is not a frame, so the window does not advance; the hit shows at the next
            // time in the list.
            continue;
        }
        window.advance(now, REACH, [&](std::size_t, ElementPassage::Step step) {
            log += STEP_NAMES.at(std::size_t(step)) + ('@' + std::to_string(now)) + ' ';
        });
    }
    // Each log entry ends in a space, which the table leaves out.
    EXPECT_EQ(log, passage.expected + std::string(" "));
    if (window.inView().empty()) {
        EXPECT_THAT(TargetZone::getTargetElemIds(), IsEmpty());
    }
}

// The names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(, LessonWindowTest, ValuesIn(PASSAGES),
                         [](const auto& info) { return info.param.name; });

TEST_F(LessonWindowTest, OnlyWhatIsWithinReachIsInViewWhateverTheOrderOfTheNotation) {
    // Views name elements by their place in the notation: 0 is at 20000, 1 at 6000, 2 at 5000 and
    // 3 at 7000.
    LessonWindow window(parse("20000 1{0}:6000 2{0} |,,,3000:5000 3{0}:7000 4{0}"));
    // Each pair of times brackets an edge. Element 1 stays until 10125, which is 6000 + 3000 of
    // sustain + 1125, and element 0 enters at 20000 - 4500 = 15500.
    const std::pair<int, std::vector<std::size_t>> views[] = {
        {499, {}}, {500, {2}}, {6125, {1, 2, 3}}, {6126, {1, 3}}, {10125, {1}}, {10126, {}}, {15500, {0}}};
    for (const auto& [now, expected] : views) {
        // One window takes these times in rising order, so elements must enter and leave correctly
        // across long jumps as well.
        window.advance(now, REACH, [](std::size_t, ElementPassage::Step) {});
        EXPECT_THAT(window.inView(), ElementsAreArray(expected)) << "at " << now;
    }
}

} // namespace
} // namespace fretzel::test
