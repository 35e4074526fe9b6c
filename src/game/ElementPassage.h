#pragma once

#include "model/GRPElement.h"

namespace fretzel {

/// One element's way through the hit window. It enters the element into the target zone and takes it out
/// again: once around its own time, and once more around the middle of its longest sustain.
class ElementPassage {
public:
    /// What has just happened to the element.
    enum class Step {
        None,
        /// A practice wait has begun for it.
        WaitStarted,
        /// Its own time has come into the window.
        BubbleAdded,
        /// It was matched since the last frame.
        Hit,
        Missed,
        SustainAdded,
        SustainRemoved,
        /// Its sustain rings: after a hit up to the middle, and after a sustain match up to the end.
        Ringing,
        /// The same, for the last time.
        RungOut,
    };

    explicit ElementPassage(std::shared_ptr<GRPElement> element);

    [[nodiscard]] const GRPElement& element() const { return *_element; }

    /// Starts a practice wait if the element has reached the target line unplayed, and answers whether it
    /// did.
    bool waitIfDue(int now);
    /// Takes at most one step at lesson time `now`. A sustain rings out `sustainTail` ms before its end.
    Step updateState(int now, double sustainTail);

private:
    /// Runs between frames, so it only takes note of the match.
    void handleHit(bool isMatched);
    Step miss();

    std::shared_ptr<GRPElement> _element;
    /// A match of its own time that the next step is to announce.
    bool _isHit = false;
    /// The first, and the second, half of the sustain is ringing.
    bool _bubbleHitted = false;
    bool _isSustainHit = false;
    /// Its own time has been in the window.
    bool _wasDue = false;
    Owner _listening;
};

} // namespace fretzel
