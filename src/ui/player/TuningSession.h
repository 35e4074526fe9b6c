#pragma once

#include "ui/player/BusyCover.h"
#include "ui/player/Tuner.h"

namespace fretzel {

class PlayerLeftCanvas;
class PlayerRightCanvas;
class TunerRuler;
struct LeftCanvasEndEvent;
struct TunerEndEvent;

/// The guided tunings of one player screen: it loads the tuner's pictures, puts the tuner, its meter and the
/// side panels to work, and clears up when the tuning is finished, skipped or left.
class TuningSession : public Owner {
public:
    TuningSession(Sprite& screen, PlayerLeftCanvas& leftPanel, PlayerRightCanvas& rightPanel);

    /// Has the next player screen begin with a tuning again, as after start-up.
    static void resetFirstTuning() { _firstTuning = true; }

    /// Whether a tuning runs, or must run before any lesson does.
    [[nodiscard]] bool isTuner() const { return _firstTuning || _tuner; }
    [[nodiscard]] bool isLoading() const { return _busy.isShown(); }

    /// Does nothing while a tuning runs. `isTemporal` marks one that the user asked for.
    void start(bool isTemporal);
    /// Drops a start that waits for its pictures, or ends the running tuning without its counting as done.
    void leave();

    /// The panels are in tuning mode.
    Signal<> started;
    /// Sent with true after the last string or a skip, and with false when the tuning was left.
    Signal<bool> ended;

private:
    void begin(bool isTemporal);
    void endTunerHandler(const TunerEndEvent& event);
    void leftPlayerCanvesEndSuccess(const LeftCanvasEndEvent& event);
    void end(bool isDone);

    /// No tuning has been finished or skipped in this run of the application.
    static inline bool _firstTuning = true;

    Sprite& _screen;
    PlayerLeftCanvas& _leftPanel;
    PlayerRightCanvas& _rightPanel;
    BusyCover _busy;
    std::unique_ptr<Tuner> _tuner;
    Weak<TunerRuler> _tunerRuler;
    /// The start that waits for its pictures, and then the listeners of its run.
    Owner _run{this};
};

} // namespace fretzel
