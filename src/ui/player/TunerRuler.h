#pragma once

#include "platform/controls/Callout.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/IClock.h"
#include "utils/FretzelEvents.h"

namespace fretzel {

class NameBadge;
class RedPickSprite;

/// The tuning meter. A red pick shows how far the string is off, and a green one fades in over the blue one
/// at the centre while the string stays in tune. The meter sends `tunerRulerEnd` when it has shown a reading
/// or a success, and `tunerEnd` after the last string.
///
/// Make it after the `Tuner`, and dispose it before that stops.
class TunerRuler : public Sprite {
public:
    /// The meter's height, as a fraction of the stage's.
    static constexpr double HEIGHT_RATIO = 0.2;
    /// The hertz of deviation that move the red pick by half the meter's width.
    static constexpr int NUM_OF_STEPS = 12;
    static constexpr Seconds MOVE_TIME{0.8};

    TunerRuler(int w, int h);

private:
    struct Move {
        int x;
        /// Sent when the pick arrives.
        TunerRulerEndEvent result;
        /// Ends when a later move takes the pick over. This one then still runs out its time and reports.
        OwnerRef steering;
    };

    void buildScale();
    void handleFail(const StringTuneFailEvent& event);
    void handleInTune(const StringInTuneEvent& event);
    void handleSuccess(const StringTuneSuccessEvent& event);
    void handleNextString();

    void move(int x, Seconds time, TunerRulerEndEvent result);
    void finishMove(const Move& move, Seconds time);
    void slide(const Move& move, int x, Seconds time, std::function<void()> onArrival);
    void showSuccess(const TunerRulerEndEvent& result);
    void showKeepStrumming();

    RedPickSprite& _redPickSprite;
    NameBadge& _bluePick;
    NameBadge& _greenPick;
    /// The x of a pick that stands at the centre.
    const int _pickersCenterX;
    const int _screenCenterX;
    /// A move is under way, or the meter rests on a tuned string: a fail then moves nothing.
    bool _inTween = false;
    std::string _sNextName;
    Weak<Callout> _keepStrumCallout;
    Owner _listening{this};
    Owner _steering{this};
};

} // namespace fretzel
