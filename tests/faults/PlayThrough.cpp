/*
 * Turns a notation into a lesson and plays it without waiting for real time. The heard profiles
 * are made once from synthetic guitar sound, stopsOf() works out the moments worth visiting, and
 * playThrough() moves the window and the target zone through them in rising order. The target
 * zone, the lesson model and the event dispatcher are shared by the whole process, so each call
 * resets them before it builds its lesson.
 */
#include "faults/PlayThrough.h"

#include "audio/MicrophoneInput.h"
#include "context/AppContext.h"
#include "core/FrameAnalyser.h"
#include "game/GameContext.h"
#include "game/LessonWindow.h"
#include "game/TargetZone.h"
#include "support/GuitarTake.h"
#include "utils/FretzelEvents.h"

#include <gtest/gtest.h>

#include <set>

namespace fretzel::test {
namespace {

constexpr int RATE = MicrophoneInput::GAME_SAMPLE_RATE;
constexpr LessonWindow::Reach REACH{.ahead = 1000, .behind = 1000};

// A fret of -1 leaves its string silent and 0 plays it open; 250 ms of that sound make one
// profile.
PCP profileOf(const StringPosition& frets) {
    FrameAnalyser analyser(RATE, FrameAnalyser::GAME);
    analyser.append(GuitarTake(RATE, 250).chord(0, frets).samples());
    return analyser.processFrameInner();
}

/// Each element's own time and the middle of its sustain, and a time when all is over.
std::set<int> stopsOf(const GRPModel::Elements& elements) {
    std::set<int> stops{0};
    int end = 0;
    for (const auto& element : elements) {
        const auto sustain = static_cast<int>(element->getMaxSustian());
        stops.insert({element->getTimestamp(), element->getTimestamp() + sustain / 2});
        end = std::max(end, element->getTimestamp() + sustain);
    }
    // The set is sorted and 0 was put in first, so find() succeeds and exactly the negative times
    // go.
    stops.erase(stops.begin(), stops.find(0));
    // An element at 1000 with a sustain of 500 gives the stops 0, 1000, 1250 and 3500. The last
    // lies well past the reach behind, so the window can empty.
    stops.insert(end + 2 * REACH.behind);
    return stops;
}

bool isWithin(double value, double highest) {
    return value >= 0 && value <= highest;
}

} // namespace

std::array<PCP, 2> heardChords() {
    return {profileOf({-1, -1, -1, -1, -1, 0}), profileOf({-1, -1, -1, 0, 0, 0})};
}

int playThrough(std::string_view notation, const std::array<PCP, 2>& heard) {
    int hits = 0;
    const Owner listening;
    FretzelEvents::dispatcher().hit.connect(listening, [&](const ElementEvent&) { ++hits; });
    FretzelEvents::dispatcher().resetLesson.dispatch();
    TargetZone::init(0, 0);
    AppContext::grpModel().initGRPModel(notation);
    const auto& elements = AppContext::grpModel().getGRPData();

    LessonWindow window(elements);
    for (const int now : stopsOf(elements)) {
        for (const PCP& profile : heard) {
            window.advance(now, REACH, [](std::size_t, ElementPassage::Step) {});
            TargetZone::tryToMatch(profile, TargetZone::getTargetElemIds(), now);
        }
        GameContext::killPracticeTimer();
    }

    EXPECT_TRUE(TargetZone::isEmpty() && window.inView().empty());
    // Hits are counted by event and by element, so an element that reported its hit twice would
    // show here.
    EXPECT_EQ(hits, std::ranges::count_if(elements, &GRPElement::isMatched));
    for (int index = 0; const auto& element : elements) {
        EXPECT_EQ(element->getElementIndex(), index++);
        EXPECT_TRUE(element->isMatched() || element->isMissed()) << "element " << index;
        EXPECT_TRUE(isWithin(element->accuracy(), 100) && isWithin(element->feel(), 1));
    }
    return hits;
}

} // namespace fretzel::test
