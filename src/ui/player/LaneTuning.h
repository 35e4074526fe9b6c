#pragma once

#include "platform/display/FrameClip.h"
#include "utils/FretzelEvents.h"

namespace fretzel {

class BubbleArea;

/// The note lane's tuning mode, for one run: it makes the string to tune swing, crosses out a wrong one, and
/// gives the lane its target line back at the end.
class LaneTuning : public Owner {
public:
    explicit LaneTuning(BubbleArea& lane);

private:
    void markString(int row);
    void markNextString(const LeftCanvasEndEvent& event) { markString(event.stringIndexNext); }
    void markErrorString(int row);
    void endTunerHandler(const TunerEndEvent& event);
    void finish();

    BubbleArea& _lane;
    int _currStringIndex = 0;
    Weak<FrameClip> _strum;
    Weak<DisplayObject> _errorCont;
    /// What the tuner reports, up to the last string.
    Owner _listening{this};
};

} // namespace fretzel
