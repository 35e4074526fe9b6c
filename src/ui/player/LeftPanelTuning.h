#pragma once

#include "platform/display/Sprite.h"
#include "platform/runtime/ISpeaker.h"
#include "utils/FretzelEvents.h"

namespace fretzel {

class Button;
class MessageDisc;
class StrumFlag;
class TwoButtonsPopup;

/// The left panel's tuning mode, which lies over the panel and serves all its runs: the skip button, the flag
/// that asks for a string, the spoken greeting and farewell, and the praise after each string. The end of
/// each praise sends `leftPlayerCanvesEndSuccess`, which lets the tuning go on.
class LeftPanelTuning : public Sprite {
public:
    LeftPanelTuning(Size panel, Point soundHoleCentre);

    /// Sets the recognition engine up for tuning and begins a run. `isTemporal` is for one that was opened
    /// from the lesson list.
    void startTuner(bool isTemporal);

    /// Sent when the run's widgets have gone, which makes room for the lesson's.
    Signal<> cleared;

private:
    void subscribe();
    void playStartVoice();
    void playVoice(SoundPtr voice, OwnerRef owner, std::function<void()> onEnd);
    void stopVoice();

    void askFor(const std::string& stringName);
    void handleFail(const StringTuneFailEvent& event);
    void handleRulerEnd(const TunerRulerEndEvent& event);
    void endTunerHandler(const TunerEndEvent& event);
    void stringTunedSequence(const std::string& stringName, int nextPosition, const char* messageKey,
                             Milliseconds showTime, std::function<void()> onEnd);
    void finishTuning();
    void clear();

    void confirmSkip();
    void handleSkipTuning();

    Rect _discArea;
    Button& _skipTuneBtn;
    Weak<TwoButtonsPopup> _skipConfirmation;
    Weak<StrumFlag> _blackFlagSprite;
    Weak<MessageDisc> _startMessage;
    Weak<MessageDisc> _successMC;
    /// The position in the tuning order of the string asked for.
    int _sIndex = 0;
    /// Fails count only once the greeting has been spoken.
    bool _tunerListen = false;
    bool _isHitAgain = false;
    /// When the flag last asked for a new string.
    Milliseconds _hitAgainTime{};
    SoundChannelPtr _voice;

    /// What the tuner reports, up to the last string.
    Owner _listening{this};
    /// The run as a whole, up to the end of the farewell.
    Owner _run{this};
    Owner _startTuningSoundTimer{this};
};

} // namespace fretzel
