/*
 * Checks that a copied bitmap can be drawn on without changing its source, that a PNG round trip
 * keeps colours, and that decoding bytes without a whole picture of bearable size yields nothing.
 */
#include "platform/runtime/Bitmap.h"

#include <gtest/gtest.h>

namespace fretzel::test {
namespace {

TEST(Bitmap, DrawingOnACopyLeavesTheOriginalAndSurvivesEncoding) {
    const Bitmap original(20, 10);
    Bitmap copy = original;
    copy.fillCircle({5, 5}, 4, 0x123456);

    const auto decoded = Bitmap::decode(copy.encodePng());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->pixel(5, 5), 0xFF123456);
    EXPECT_EQ(decoded->pixel(15, 5), 0);
    EXPECT_EQ(original.pixel(5, 5), 0);
    // Sizes of zero or less are raised to one pixel.
    EXPECT_EQ(original.scaled(0, -3).width(), 1);
}

TEST(Bitmap, RefusesWhatIsNoPictureCutShortOrTooLarge) {
    auto cut = Bitmap(50, 50, 0).encodePng();
    cut.resize(cut.size() / 2);
    // A plain PBM header that announces 81 million pixels in a few bytes.
    const std::string huge = "P1 9000 9000 0";
    for (const auto& bytes : {std::vector<std::uint8_t>{}, {1, 2, 3}, cut, {huge.begin(), huge.end()}})
        EXPECT_FALSE(Bitmap::decode(bytes));
}

} // namespace
} // namespace fretzel::test
