#pragma once

#include "platform/controls/Callout.h"

namespace fretzel {

/// The callout over the target line that tells where to play, and turns into praise at a hit. After the first
/// praise it tells once more; after the second it keeps quiet until it is shown again.
class HitHereCallout : public Owner {
public:
    /// It points at `anchor`, and ends with it.
    explicit HitHereCallout(DisplayObject& anchor);

    void show();
    /// With `isEndLesson`, a praise that is cut short is the last.
    void hide(bool isEndLesson);
    /// Praises, if the callout shows and is not praising already.
    void handleHit();
    /// Leaves the praise standing.
    void stopTimer();

private:
    void open(std::string_view textKey, Color color);
    void endPraise();

    DisplayObject& _anchor;
    Skin _ground;
    Weak<Callout> _callout;
    bool _isPraising = false;
    bool _hasToldAgain = false;
    Owner _timer{this};
};

} // namespace fretzel
