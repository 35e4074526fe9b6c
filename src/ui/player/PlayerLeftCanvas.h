#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "ui/player/Tuner.h"

#include <functional>

namespace fretzel {

class BubbleArea;
class LeftPanelTuning;
class ScoreUI;

/// The player's left panel: the note lane over the sound hole, the score, the plucking hand and the tab that
/// folds the right panel away.
class PlayerLeftCanvas : public Sprite {
public:
    /// Folds the right panel away or back, and answers whether it is away now.
    using ToggleRightSide = std::function<bool()>;

    PlayerLeftCanvas(double x, double y, double width, double height, ToggleRightSide toggleRightSide);
    ~PlayerLeftCanvas() override;

    [[nodiscard]] BubbleArea& bubbleArea() const { return _lane; }

    /// Shows the score at 0, the tab and the current lesson's hand or pick, and starts the lane.
    void startLesson();
    void handleAudioLoaded();
    /// Does what a tap on the tab does.
    void manualHideShowFB();

    // Tuning.

    /// `isTemporal` marks a tuning that was asked for from the lesson list.
    void startTuner(const Tuner::StringNames& names, bool isTemporal);

private:
    /// Takes the hand and the tab away, and on request the score as well.
    void hideLessonWidgets(bool withScore);
    /// Brings back the tab, and the score if a lesson has been started.
    void showLessonWidgets();
    [[nodiscard]] double scoreXAt(double edge) const;

    ToggleRightSide _toggleRightSide;
    Image& _soundHole;
    BubbleArea& _lane;
    Image& _fretsTab;
    Image& _hand;
    Weak<ScoreUI> _score;
    Weak<LeftPanelTuning> _tuning;
};

} // namespace fretzel
