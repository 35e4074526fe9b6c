#pragma once

#include "assets/Renderer.h"

namespace fretzel::assets {

/// Pictures packed into one page.
struct Atlas {
    /// Each picture's edge pixels are repeated this far outwards, so that filtering never reads a neighbour.
    static constexpr int PADDING = 2;
    static constexpr int MAX_SIDE = 4096;

    QImage page;
    std::vector<QRect> regions; ///< Where each picture lies, in the order given.
};

/// Packs the pictures into as small a page as it finds. Throws std::runtime_error when they do not fit.
Atlas pack(const std::vector<Picture>& pictures);

/// The same, for a page of a given size.
Atlas pack(const std::vector<Picture>& pictures, QSize pageSize);

/// Writes the page to `basePath`.png and the list of its textures to `basePath`.xml.
void writeAtlas(const std::vector<Picture>& pictures, const QString& basePath);

} // namespace fretzel::assets
