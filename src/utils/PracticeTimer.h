#pragma once

#include "platform/runtime/Owner.h"

#include <memory>

namespace fretzel {

class GRPElement;

/// The wait of a practice lesson: it holds the backing track at an element until that is played, or until a
/// countdown of one-second ticks has run out.
class PracticeTimer {
public:
    static constexpr int MAX_TIME_SEC = 15;

    /// Pauses the track and waits for `element`, in place of any earlier wait. Does nothing while dismissed.
    void start(std::shared_ptr<GRPElement> element);
    /// Halts the countdown; the track stays paused.
    void pause();
    /// Lets a halted countdown go on, with its next tick a full second later.
    void resume();
    /// Ends the countdown, if there is one, and resumes the track unless told not to or the wait is halted.
    void kill(bool shouldStartPlaying = true);

    /// Whether a wait is on.
    [[nodiscard]] bool isPracticePause() const { return _practicePause; }
    /// Whether a wait is on and its countdown stands still.
    [[nodiscard]] bool isOnHalt() const { return _practicePause && _countdown != Countdown::Ticking; }

    /// Switches waits off. The caller ends a running one first.
    void dismiss();
    /// Switches waits on again.
    void reset() { _dismiss = false; }

private:
    enum class Countdown { None, Ticking, Halted };

    void startTicking();
    void tick();

    Owner _timer;
    Countdown _countdown = Countdown::None;
    int _counter = 0;
    bool _practicePause = false;
    bool _dismiss = false;
    std::shared_ptr<GRPElement> _element;
};

} // namespace fretzel
