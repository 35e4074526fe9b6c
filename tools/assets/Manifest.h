#pragma once

#include <QString>

#include <vector>

namespace fretzel::assets {

/// One picture of a manifest, ready to be rendered.
struct Drawing {
    QString name;
    QString svg;
    double density = 1; ///< Pixels for each unit of the SVG's width and height.
};

/// The drawings that a manifest lists, in its order. Its templates know the palette's values.
std::vector<Drawing> readManifest(const QString& path, const QString& palettePath);

} // namespace fretzel::assets
