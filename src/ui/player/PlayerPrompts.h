#pragma once

#include "platform/runtime/IClock.h"
#include "ui/screens/AppScreen.h"

namespace fretzel {

/// The two prompts that interrupt the user when recognition is not working out: after ten misses in a row,
/// and when the microphone has delivered nothing at all. Neither comes on a device without a microphone.
class PlayerPrompts : public Owner {
public:
    static constexpr int MISSES_TO_PROMPT = 10;
    static constexpr Seconds NO_INPUT_TIME{10};

    /// What the prompts do to the screen.
    struct Actions {
        std::function<void()> pauseLesson;
        std::function<void()> resumeLesson;
        std::function<void()> showHitHereCallout;
        std::function<bool()> isTuner;
    };

    /// Counts misses from now on.
    PlayerPrompts(AppScreen& screen, Actions actions);

    void clearMisses() { _missInRow = 0; }

    /// Begins a fresh wait, at the end of which the no-sound prompt comes if there has been no input.
    void startNoInputTimer();
    void stopNoInputTimer() { _tenSecTimer.cancelAll(); }
    /// Stops that wait, and allows the no-sound prompt once more.
    void resetNoInput();

    /// Closes an open prompt as its OK button does, and answers whether there was one.
    bool dismiss();
    /// No prompt comes any more.
    void stop() { retire(); }

private:
    void onHit() { clearMisses(); }
    void onMiss();
    void showTenMisses();
    void okCallback();
    void dontShowCallback();
    void checkNoInputTimer();
    void tenSecondsCallback();

    AppScreen& _screen;
    Actions _actions;
    int _missInRow = 0;
    bool _isMicPopupShowed = false;
    Weak<AbstractGeneralPopup> _tenMissInRowPop;
    Weak<AbstractGeneralPopup> _tenSecPopup;
    Owner _tenSecTimer{this};
};

} // namespace fretzel
