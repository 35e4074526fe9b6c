#pragma once

#include "assets/Manifest.h"

#include <QImage>

namespace fretzel::assets {

struct Picture {
    QString name;
    QImage image; ///< ARGB32, not premultiplied.
    double density = 1;
};

/// Renders the drawings in parallel with rsvg-convert, after `checkSvg` has found nothing that it would draw
/// other than it is written. The results are kept in `cacheFolder` under a hash of their source, so that only
/// what has changed is rendered again.
std::vector<Picture> render(const std::vector<Drawing>& drawings, const QString& cacheFolder);

} // namespace fretzel::assets
