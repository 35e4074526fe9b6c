#pragma once

#include "platform/controls/Label.h"
#include "utils/FretzelEvents.h"

namespace fretzel {

class ScoreFlag;

/// The lesson's running score, with two flags behind it: one for short notices and, in a practice lesson, one
/// that switches the waits off.
class ScoreUI : public Sprite {
public:
    ScoreUI(double w, double h);

    /// Goes back to 0 for another run of a lesson.
    void reset();

    [[nodiscard]] double getFormattedWidth() const { return width(); }
    /// How far the panel's right end is meant to slip under what lies beside it.
    [[nodiscard]] int paddingRight() const;

private:
    Label& addSeat(Size size);
    void handleScore(const ScoreUpdatedEvent& event);
    /// Outside practice a notice that finds the flag busy is dropped.
    void showNotice(std::string text, bool forceHiding = false);
    void stopPractice();
    void hideFlags();

    ScoreFlag& _stopPractice;
    ScoreFlag& _notice;
    Label& _total;
    /// The total at the last hit; sustains do not change it.
    int _score = 0;
};

} // namespace fretzel
