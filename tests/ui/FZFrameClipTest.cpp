/*
 * Plays three frames told apart by their width: a change of direction restarts the clip at that
 * direction's first frame, while setting the same direction again leaves it where it is.
 */
#include "ui/FZFrameClip.h"

#include "support/StageTest.h"

namespace fretzel::test {
namespace {

using FZFrameClipTest = StageTest;

TEST_F(FZFrameClipTest, StartsAnewOnlyWhenItsDirectionChanges) {
    Textures frames;
    for (int width : {1, 2, 3})
        frames.push_back(Texture::fromBitmap(Bitmap(width, 1)));
    FZFrameClip clip(frames, 1);
    const auto play = [&](int count) {
        std::vector<double> widths;
        // The width is read before the clip moves on by one frame.
        for (int i = 0; i < count; ++i, clip.advanceTime(Seconds(1)))
            widths.push_back(clip.texture()->width());
        return widths;
    };

    EXPECT_EQ(play(1), (std::vector<double>{1}));
    clip.setReverse(true);
    EXPECT_EQ(play(4), (std::vector<double>{3, 2, 1, 3}));
    clip.setReverse(true);
    EXPECT_EQ(play(1), (std::vector<double>{2}));
    clip.setReverse(false);
    EXPECT_EQ(play(3), (std::vector<double>{1, 2, 3}));
}

} // namespace
} // namespace fretzel::test
