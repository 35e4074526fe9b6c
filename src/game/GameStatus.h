#pragma once

#include "model/Scoring.h"
#include "platform/runtime/Owner.h"

#include <memory>

namespace fretzel {

class GRPElement;

/// Decides whether the lesson runs in practice mode, announces hits and misses, and holds the scoring.
class GameStatus {
public:
    GameStatus();

    /// Whether the current track is a practice lesson whose practice mode was not dismissed.
    [[nodiscard]] bool isPractice() const;
    /// Switches practice mode off until the lesson is reset.
    void dismissPracticeMode() { _practiceDisabled = true; }

    /// The scoring in use; null until the first profile has arrived. Do not keep it: the next one ends it.
    [[nodiscard]] Scoring* scoring() const { return _scoring.get(); }
    void setScoring(std::unique_ptr<Scoring> scoring) { _scoring = std::move(scoring); }

    /// Announces the element's sustain hit or hit when that has not been done yet, and otherwise a miss.
    void updateStatus(GRPElement& elem);

private:
    std::unique_ptr<Scoring> _scoring;
    bool _practiceDisabled = false;
    Owner _listening;
};

} // namespace fretzel
