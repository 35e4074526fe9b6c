#pragma once

#include "core/PolyphonicProcessor.h"
#include "game/LessonWindow.h"
#include "model/Scoring.h"
#include "support/TestRuntime.h"

namespace fretzel::test {

/// A lesson without a screen. It starts the lesson as the player screen does and, on every frame, advances
/// the same window as the note lane. All that runs is the application's own engine.
class HeadlessLesson {
public:
    /// 10 points for a note and 20 for a chord: half for the hit, 0.3 for timing, 0.2 for tuning, and half as
    /// many again for a sustain. No streak bonuses.
    [[nodiscard]] static nlohmann::json weights();

    /// Starts the lesson of the server's record `track` over a silent backing track of `lengthMs`.
    HeadlessLesson(TestRuntime& runtime, nlohmann::json track, double lengthMs);

    [[nodiscard]] const GRPModel::Elements& elements() const;
    [[nodiscard]] const Scoring& scoring() const;

private:
    void onFrame();

    PolyphonicProcessor _engine;
    std::optional<LessonWindow> _window;
    Owner _owner;
};

} // namespace fretzel::test
