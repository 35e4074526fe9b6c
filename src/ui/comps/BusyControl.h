#pragma once

#include "platform/controls/Container.h"
#include "platform/controls/Label.h"
#include "platform/display/Stage.h"

namespace fretzel {

/// Tells the user to wait: a looping animation over one line of text. It shows, and moves, for as long as its
/// owner keeps it on the stage.
class BusyControl final : public Sprite {
public:
    /// Fills the stage `s`, or a box of `w` × `h` when that is null. The overlay dims the whole stage and
    /// takes every touch. `stageControlRatio` is the animation's height as a fraction of the box's.
    explicit BusyControl(const Stage* s, double w = 0, double h = 0, bool useOverlay = true,
                         double stageControlRatio = 0.15);

    /// The general loading text at first.
    [[nodiscard]] const std::string& text() const { return _txt.text(); }
    void updateText(std::string text) { _txt.setText(std::move(text)); }
    /// For a light ground; the text also turns bold.
    void setFontColor(Color color);

    /// 0, whatever is set, when there is no overlay.
    [[nodiscard]] double overlayOpacity() const { return _overlay ? _overlay->alpha() : 0; }
    void setOverlayOpacity(double opacity);
    void resetOverlaypacity();

protected:
    void addedToStage() override;
    void removedFromStage() override;

private:
    Image* _overlay;
    Container& _box;
    FrameClip& _mc;
    Label& _txt;
};

} // namespace fretzel
