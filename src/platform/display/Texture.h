#pragma once

#include "platform/runtime/Bitmap.h"

#include <memory>
#include <vector>

namespace fretzel {

class Texture;
class TexturePage;

/// Textures are shared: a store may let go of one while it is shown, and the last image to show it frees it.
using TexturePtr = std::shared_ptr<const Texture>;
using Textures = std::vector<TexturePtr>;

/// A picture that the display can draw: a whole page of pixels, or a region of one.
class Texture {
public:
    /// `density` is the number of pixels to a stage unit at the texture's natural size.
    [[nodiscard]] static TexturePtr fromBitmap(Bitmap bitmap, double density = 1);
    /// A region of `page`, in pixels.
    Texture(std::shared_ptr<TexturePage> page, Rect region, double density);

    /// The natural size, in stage units.
    [[nodiscard]] double width() const { return _region.width / _density; }
    [[nodiscard]] double height() const { return _region.height / _density; }
    [[nodiscard]] Size size() const { return {width(), height()}; }
    [[nodiscard]] double density() const { return _density; }

    /// A part of this texture, given in its natural units. It shares the page, so it costs next to nothing.
    [[nodiscard]] TexturePtr subTexture(const Rect& area) const;
    /// A copy of the pixels, to tint or give a glow.
    [[nodiscard]] Bitmap toBitmap() const;

    /// Neighbours in the drawing order that share a page are drawn in one batch.
    [[nodiscard]] const std::shared_ptr<TexturePage>& page() const { return _page; }
    [[nodiscard]] const Rect& region() const { return _region; }
    /// The pixels of the page that `area`, in natural units, covers.
    [[nodiscard]] Rect regionOf(const Rect& area) const;

    /// How many pages have been made in this run, for measurements.
    [[nodiscard]] static std::size_t pagesMade();

private:
    std::shared_ptr<TexturePage> _page;
    Rect _region;
    double _density;
};

} // namespace fretzel
