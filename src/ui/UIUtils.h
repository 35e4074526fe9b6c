#pragma once

#include "platform/display/Image.h"

#include <string_view>

/// Scaling, cropping and rounding of pictures. No result is less than one pixel wide or high.
namespace fretzel::UIUtils {

/// The new sides are cut to whole pixels. A `yScale` of 0 means `xScale`.
[[nodiscard]] Bitmap resizeBitmap(const Bitmap& bitmap, double xScale, double yScale = 0);

/// The picture at the height at which profile pictures are kept and uploaded.
[[nodiscard]] Bitmap toProfileSize(const Bitmap& bitmap);

/// The given area of `bitmap`, on white.
[[nodiscard]] Bitmap cropBmp(int x, int y, int w, int h, const Bitmap& bitmap);

/// The diameter of the round avatar for the height unit `h`: 2 × int(h / 1.5).
[[nodiscard]] int roundedProfileSide(double h);

/// The middle of the picture in the avatar ring, `roundedProfileSide(h)` across.
[[nodiscard]] TexturePtr getRoundedProfileTexture(const Bitmap& bitmap, double h);

[[nodiscard]] std::unique_ptr<Image> scalePropotionalTexture(TexturePtr texture, double s);

/// An image with the texture's proportions that is `val` high when `prop` is "height", and else `val` wide.
[[nodiscard]] std::unique_ptr<Image> scaledImageFromTexture(TexturePtr texture, std::string_view prop,
                                                            double val);

} // namespace fretzel::UIUtils
