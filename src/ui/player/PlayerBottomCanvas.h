#pragma once

#include "platform/controls/Label.h"
#include "platform/display/Image.h"

namespace fretzel {

/// The time bar along the bottom of the stage: the backing track's elapsed time, progress and length.
/// It is hidden until the first lesson starts, and during every tuning.
class PlayerBottomCanvas : public Sprite {
public:
    PlayerBottomCanvas(double w, double h);

    /// Minutes and seconds, as in "01:23". A negative time reads "00:00".
    [[nodiscard]] static std::string getDisplayTimeFromMs(int ms);

    /// To be called whenever a lesson starts or is taken up again.
    void init(bool isTuner) { setVisible(!isTuner); }
    void startTuner() { setVisible(false); }

    void setTotalTime(int ms);
    /// Follows the backing track from now on.
    void handleAudioLoaded();

private:
    void updateTime();

    /// The bar, of which `_fill` covers the played part.
    Rect _bar;
    Label& _elapsed;
    Label& _total;
    Image& _fill;
    int _totalTime = -1;
    Owner _frames{this};
};

} // namespace fretzel
