/*
 * Reads and writes whole files, and ends in `fail` with the path when a step does not succeed.
 */
#include "assets/Files.h"

#include "assets/Failure.h"

#include <QBuffer>
#include <QDir>
#include <QSaveFile>

namespace fretzel::assets {

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail("cannot read " + path);
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    // The bytes go to a temporary file that replaces the target on `commit`, so a failed write
    // leaves the old file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        fail("cannot write " + path);
}

void writeImage(const QString& path, const QImage& image) {
    constexpr int JPEG_QUALITY = 93;
    constexpr int DEFAULT_QUALITY = -1;
    const QByteArray format = QFileInfo(path).suffix().toLatin1();
    // Encoding in memory first keeps an encoding failure away from the file.
    QBuffer buffer;
    if (!image.save(&buffer, format, format == "jpg" ? JPEG_QUALITY : DEFAULT_QUALITY))
        fail("cannot encode " + path);
    writeFile(path, buffer.data());
}

} // namespace fretzel::assets
