#include "ui/UIUtils.h"

#include "context/AppContext.h"
#include "platform/runtime/Numbers.h"
#include "ui/theme/IAppAssets.h"

namespace fretzel::UIUtils {
namespace {

constexpr double AVATAR_UNIT_PER_RADIUS = 1.5;
/// Pixels to a stage unit, so that the ring stays smooth in an enlarged window.
constexpr int AVATAR_DENSITY = 2;

int scaledLength(int length, double scale) {
    // A factor worked out as target / length must give the target, although the product may fall just short.
    constexpr double ROUNDING = 1e-9;
    return toInt(length * scale + ROUNDING);
}

/// Cropping comes before scaling, so a very long picture never grows large.
Bitmap middleSquare(const Bitmap& bitmap) {
    const int side = std::min(bitmap.width(), bitmap.height());
    return cropBmp((bitmap.width() - side) / 2, (bitmap.height() - side) / 2, side, side, bitmap);
}

} // namespace

Bitmap resizeBitmap(const Bitmap& bitmap, double xScale, double yScale) {
    return bitmap.scaled(scaledLength(bitmap.width(), xScale),
                         scaledLength(bitmap.height(), yScale == 0 ? xScale : yScale));
}

Bitmap toProfileSize(const Bitmap& bitmap) {
    return resizeBitmap(bitmap, static_cast<double>(Constants::MAX_PROFILE_IMAGE_HEIGHT) / bitmap.height());
}

Bitmap cropBmp(int x, int y, int w, int h, const Bitmap& bitmap) {
    Bitmap cropped(w, h, 0xFFFFFF);
    cropped.draw(bitmap, {-static_cast<double>(x), -static_cast<double>(y)});
    return cropped;
}

int roundedProfileSide(double h) {
    return 2 * std::max(1, toInt(h / AVATAR_UNIT_PER_RADIUS));
}

TexturePtr getRoundedProfileTexture(const Bitmap& bitmap, double h) {
    const int side = roundedProfileSide(h) * AVATAR_DENSITY;
    const double radius = side / 2.0;
    const Point center{radius, radius};

    Bitmap avatar(side, side);
    avatar.fillCircle(center, radius - AVATAR_DENSITY, middleSquare(bitmap).scaled(side, side));
    avatar.fillCircle(center, radius, AppContext::appAssets()->avatarBorder().scaled(side, side));
    return Texture::fromBitmap(std::move(avatar), AVATAR_DENSITY);
}

std::unique_ptr<Image> scalePropotionalTexture(TexturePtr texture, double s) {
    auto image = std::make_unique<Image>(std::move(texture));
    image->scaleBy(s);
    return image;
}

std::unique_ptr<Image> scaledImageFromTexture(TexturePtr texture, std::string_view prop, double val) {
    auto image = std::make_unique<Image>(std::move(texture));
    if (prop == "height")
        image->scaleToHeight(val);
    else
        image->scaleToWidth(val);
    return image;
}

} // namespace fretzel::UIUtils
