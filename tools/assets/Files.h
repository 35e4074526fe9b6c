#pragma once

#include <QImage>
#include <QString>

namespace fretzel::assets {

QByteArray readFile(const QString& path);

/// Writes the whole file or none of it, making its folder when needed.
void writeFile(const QString& path, const QByteArray& bytes);

/// As `writeFile`, in the format that the path's suffix names.
void writeImage(const QString& path, const QImage& image);

} // namespace fretzel::assets
