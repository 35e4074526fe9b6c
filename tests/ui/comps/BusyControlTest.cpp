/*
 * Runs the busy indicator on both test devices, once built with the stage and once as a box
 * without it, checking its animation, size, text look and effect on touches.
 */
#include "ui/comps/BusyControl.h"

#include "support/AppTest.h"

namespace fretzel::test {
namespace {

using BusyControlTest = AppOnDeviceTest;

TEST_P(BusyControlTest, AnimatesOnlyWhileShownAndStartsAnewEachTime) {
    auto& busy = stage->add<BusyControl>(&stage.stage());
    const FrameClip& clip = *stage.find<FrameClip>();
    EXPECT_NEAR(clip.height(), stageHeight() * 0.15, 1e-6);
    stage.advance(300);
    // Frames last 100 ms here: 300 ms reach frame 3, and 130 ms after the restart reach frame 1.
    EXPECT_EQ(clip.currentFrame(), 3U);
    screenshot("busy");

    // Holding the removed control keeps the clip reference valid while it is off the stage.
    auto hidden = stage->removeChild(busy);
    stage.advance(300);
    EXPECT_EQ(clip.currentFrame(), 0U);
    stage->addChild(std::move(hidden));
    stage.advance(130);
    EXPECT_EQ(clip.currentFrame(), 1U);
}

TEST_P(BusyControlTest, BoxedFormHasNoOverlayAndLetsTouchesThrough) {
    bool tapped = false;
    app.screen().onTap(owner, [&] { tapped = true; });
    auto& busy = stage->add<BusyControl>(nullptr, 960, 320, false, 0.25);
    busy.setOverlayOpacity(1);
    busy.setFontColor(0x454545);
    stage.tap(busy);

    EXPECT_TRUE(tapped);
    EXPECT_EQ(busy.overlayOpacity(), 0);
    const TextFormat format = stage.findText(busy.text())->textFormat().value();
    EXPECT_NEAR(format.size, 17.6, 1e-6);
    EXPECT_EQ(format.color, 0x454545U);
    EXPECT_TRUE(format.bold);
}

FRETZEL_ON_BOTH_DEVICES(BusyControlTest);

} // namespace
} // namespace fretzel::test
