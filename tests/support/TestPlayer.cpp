/*
 * Opens the player on a lesson or the list and plays guitar to it. Sound is built as a
 * `GuitarTake` at the microphone's rate and handed to `playIntoMicrophone`, and timing is taken
 * from the backing track through `lessonClock`. `startLesson` chains the opening, the tuning and
 * the tips, so that `playAlong` can follow at once.
 */
#include "support/TestPlayer.h"

#include "audio/MP3Player.h"
#include "context/AppContext.h"
#include "dictionary/Dictionary.h"
#include "model/GRPModel.h"
#include "support/PlayIntoMicrophone.h"
#include "ui/comps/popups/TipPopup.h"
#include "ui/player/Tuner.h"
#include "ui/player/TunerRuler.h"
#include "ui/theme/FretzelMobileTheme.h"
#include "utils/FretzelEvents.h"

#include <gtest/gtest.h>

namespace fretzel::test {

TestPlayer::TestPlayer(const AppSetup& setup) : TestApp(setup.withOnly(ScreenId::PLAYER_SCREEN)) {}

void TestPlayer::openCourse(std::optional<std::size_t> lesson) {
    // The application starts once per test; later calls only navigate again.
    if (!std::exchange(_isStarted, true))
        startOffScreen();
    backend.openLesson(COURSE, lesson.value_or(0));
    // The list needs a course but no chosen track, so the one that may be left from before is
    // cleared.
    if (!lesson)
        AppContext::setTrack(nullptr);

    // No further than the end of the slide, so that a lesson that starts at once is at its very beginning.
    navigator().navigate(NavigationEvent::NAV_PLAYER_SCREEN, {});
    // Stops at the first frame that shows the player with no busy text, and gives up after 600
    // frames.
    for (int frame = 0; frame < 600 && (screenId() != ScreenId::PLAYER_SCREEN || busyText()); ++frame)
        runtime.clock().advanceFrames();
    ASSERT_EQ(screenId(), ScreenId::PLAYER_SCREEN);
}

void TestPlayer::openList() {
    openCourse(std::nullopt);
}

void TestPlayer::openLesson(std::size_t index) {
    openCourse(index);
}

void TestPlayer::startLesson(std::size_t index) {
    openLesson(index);
    // The tuning is not there on every visit, so it is skipped only when its ruler is shown.
    if (stage.find<TunerRuler>())
        skipTuning();
    if (stage.find<TipPopup>())
        closePopup();
}

void TestPlayer::skipTuning() {
    tapButton(FretzelMobileTheme::SKIP_BUTTON);
    tapKey(Dictionary::BTN_PLAYER_LEFT_CANVAS_SKIP_TUNE_YES_SKIP);
}

void TestPlayer::tuneUp() {
    constexpr double PLUCK_MS = 1000;
    constexpr int MOST_PLUCKS = 90;
    int position = 0;
    Owner listening;
    FretzelEvents::dispatcher().stringTuneSuccess.connect(listening, [&](const StringTuneSuccessEvent&) {
        // Held at the last position, so that the string number worked out below stays in range
        // after the last success.
        position = std::min(position + 1, Tuner::STRING_COUNT - 1);
    });
    for (int pluck = 0; pluck < MOST_PLUCKS && stage.find<TunerRuler>(); ++pluck) {
        // Right-handed players go from string `STRING_COUNT` down to 1, left-handed ones from 1
        // up. The position moves only on a success, so a string that was not accepted is plucked
        // again.
        const int string = AppContext::leftPlayer() ? 1 + position : Tuner::STRING_COUNT - position;
        playIntoMicrophone(runtime, silence(PLUCK_MS).note(0, string, 0, {.ringMs = PLUCK_MS}).samples());
    }
    ASSERT_EQ(stage.find<TunerRuler>(), nullptr) << "The tuning is stuck at position " << position;
}

GuitarTake TestPlayer::silence(double milliseconds) {
    // The rate comes from the device, so the runtime must have a microphone.
    return {runtime.microphone()->rate(), milliseconds};
}

void TestPlayer::playAlong(double untilMs, double lateByMs, Pluck pluck) {
    const int from = lessonClock();
    GuitarTake take = silence(untilMs - from);
    // Element times are turned into offsets in the take. With the clock at 1000, an end of 4000
    // and a lateness of 50, an element at 2000 sounds at offset 1050. One at 3980 would sound at
    // 4030 and is left out; a next call from 4000 with the same lateness plays it, so none sounds
    // twice.
    for (const auto& element : AppContext::grpModel().getGRPData())
        if (const double time = element->getTimestamp() + lateByMs; from <= time && time < untilMs)
            take.chord(time - from, element->getPosition(), pluck);
    playIntoMicrophone(runtime, take.samples());
}

void TestPlayer::playElement(std::size_t index) {
    constexpr double RING_MS = 500;
    // An index past the last element throws.
    const auto& element = *AppContext::grpModel().getGRPData().at(index);
    playIntoMicrophone(runtime,
                       silence(RING_MS).chord(0, element.getPosition(), {.ringMs = RING_MS}).samples());
}

void TestPlayer::keepSilent(double milliseconds) {
    playIntoMicrophone(runtime, silence(milliseconds).samples());
}

Button* TestPlayer::button(std::string_view styleName) {
    for (Button* shown : stage.findAll<Button>())
        if (std::ranges::count(shown->styleNames(), styleName) > 0)
            return shown;
    return nullptr;
}

void TestPlayer::tapButton(std::string_view styleName) {
    const Button* found = button(styleName);
    ASSERT_NE(found, nullptr) << "No button of the style " << styleName << " is shown";
    stage.tap(*found);
}

bool TestPlayer::showsKey(std::string_view key) {
    return stage.shows(AppContext::getText(key));
}

void TestPlayer::tapKey(std::string_view key) {
    stage.tapText(AppContext::getText(key));
}

int TestPlayer::lessonClock() const {
    const auto player = AppContext::audioPlayer();
    return player ? player->getTimeInMs() : -1;
}

std::vector<Json> TestPlayer::reports(std::string_view event) {
    std::vector<Json> found;
    // Analytics calls of other operations are passed over, even when the name is the same.
    for (const auto& call : runtime.analytics().calls)
        if (call.operation == "track" && call.name == event)
            found.push_back(call.value);
    return found;
}

} // namespace fretzel::test
