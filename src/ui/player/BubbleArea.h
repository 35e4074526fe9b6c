#pragma once

#include "game/ElementPassage.h"
#include "model/INoteLane.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/IClock.h"
#include "ui/player/LaneScale.h"
#include "ui/player/Tuner.h"

namespace fretzel {

class BubbleGroup;
class BubbleStream;
class HitEffects;
class HitHereCallout;
class LaneStrings;
class LaneTuning;
class TargetLine;

/// The note lane: six strings along which a lesson's elements glide to the target line. Rows count from the
/// top. It starts out in tuner mode, in which it shows no target line.
class BubbleArea : public Sprite, public INoteLane {
public:
    BubbleArea(double x, double y, double w, double h);
    ~BubbleArea() override;

    // A lesson.

    /// Takes the frames of the hit blasts from the asset store, once.
    void initBlastClips();
    /// Leaves tuner mode and lines up the elements of the notation model.
    void startLesson();
    /// Follows the backing track on every frame from now on.
    void handleAudioLoaded();
    /// Lets go of the lesson's elements.
    void cleanBubbules();
    /// Undoes what the last lesson did to the view time.
    void resetViewTime();

    void showHitHereCallout();
    /// At the end of a lesson it also silences the praise for good.
    void hideHitHereCallout(bool isEndLesson = false);
    /// Stops the praise's timer; a callout that shows stays.
    void stopHitHereCallot();

    // Tuning.

    void startTuner(const Tuner::StringNames& names, bool isTemporal = false);
    /// Takes the target line and the bubbles away. A lesson that is open keeps its place.
    void enterTunerMode();
    void leaveTunerMode() { _isTunerMode = false; }
    /// Shows the target line, unless the lane is in tuner mode.
    void drawTargetzone();

    /// The top of a row's string.
    [[nodiscard]] double rowTop(int row) const;
    /// Where the strings begin.
    [[nodiscard]] double stringX() const;
    /// How thick a row's string is while it flashes.
    [[nodiscard]] double highlightHeight(int row) const;

    [[nodiscard]] double msToPxRatio() const override { return _scale.msPerPixel(); }
    [[nodiscard]] int bubbleRadius() const override;
    void updateViewtime(double factor) override;

private:
    void draw(Seconds passed);
    void handleStep(const BubbleGroup& group, ElementPassage::Step step);
    void handleHit(const BubbleGroup& group);
    /// Moves the fingering diagram on to an element, if the lesson has it.
    void showFingering(std::size_t elementId);

    LaneScale _scale;
    /// The strings' holders, above the bubbles.
    Sprite& _stringTabs;
    LaneStrings& _strings;
    TargetLine& _targetLine;
    BubbleStream& _bubbles;
    HitEffects& _effects;
    std::unique_ptr<HitHereCallout> _callout;
    std::unique_ptr<LaneTuning> _tuning;
    bool _isTunerMode = true;
    bool _isFirstDraw = true;
    Owner _frames{this};
};

} // namespace fretzel
