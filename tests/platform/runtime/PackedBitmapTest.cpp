/*
 * Packs a bitmap that holds every pattern of runs a short row can have, and checks that unpacking
 * all of it or an area gives the same pixels as the plain image, with and without an alpha
 * channel.
 */
#include "platform/runtime/PackedBitmap.h"

#include "platform/runtime/QtGeometry.h"

#include <QImage>

#include <gtest/gtest.h>

namespace fretzel::test {
namespace {

/// Has a row for each way in which runs can follow each other in its width.
Bitmap allRuns(QImage::Format format) {
    constexpr int WIDTH = 10;
    QImage image(WIDTH, 1 << WIDTH, format);
    // The bits of the row number choose the pixels: row 5, binary 101, has the translucent colour
    // at 0 and 2 and the opaque one elsewhere. Adding at most 1023 makes rows differ without
    // touching alpha.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < WIDTH; ++x)
            image.setPixel(x, y, (y >> x & 1) != 0 ? 0x80402010 : 0xFF00BCD6 + unsigned(y));
    return Bitmap(image);
}

TEST(PackedBitmap, GivesBackEveryPixelOfTheWholeOrOfAnArea) {
    for (const auto format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32}) {
        const Bitmap bitmap = allRuns(format);
        const PackedBitmap packed(bitmap);
        EXPECT_EQ(packed.unpack().image(), bitmap.image());
        // An area inside, a full row, and two that reach past the edges. The third widens to whole
        // pixels, 8 to 12 across and 1020 to 1029 down.
        for (const Rect area :
             {Rect{3, 500, 4, 20}, Rect{0, 7, 10, 1}, Rect{8.5, 1020.5, 4, 9}, Rect{-2, -2, 5, 5}})
            EXPECT_EQ(packed.unpack(area).image(), bitmap.image().copy(toQt(area).toAlignedRect()));
    }
}

} // namespace
} // namespace fretzel::test
