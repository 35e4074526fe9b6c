/*
 * Turns drawings into pictures on a few threads. Each drawing is checked, looked up in the cache
 * by its hash, and converted by an external process only when the cache has no readable image.
 */
#include "assets/Renderer.h"

#include "assets/Failure.h"
#include "assets/Files.h"
#include "assets/SvgCheck.h"

#include <QCryptographicHash>
#include <QProcess>

#include <atomic>
#include <future>

namespace fretzel::assets {
namespace {

/// Few, because the build runs several atlases and the compiler side by side.
constexpr int WORKERS = 3;

QByteArray convertToPng(const Drawing& drawing) {
    constexpr int NO_TIMEOUT = -1;
    QProcess converter;
    converter.start("rsvg-convert", {"--zoom", QString::number(drawing.density)});
    converter.write(drawing.svg.toUtf8());
    // Closing the input tells the converter that the SVG is complete; without it the wait below
    // could go on for ever.
    converter.closeWriteChannel();
    if (!converter.waitForFinished(NO_TIMEOUT) || converter.exitStatus() != QProcess::NormalExit ||
        converter.exitCode() != 0)
        fail("rsvg-convert failed on " + drawing.name + ": " + converter.readAllStandardError());
    return converter.readAllStandardOutput();
}

Picture renderOne(const Drawing& drawing, const QString& cacheFolder) {
    // Before the cache, which may hold a rendering made before the check.
    try {
        checkSvg(drawing.svg);
    } catch (const std::runtime_error& error) {
        fail(drawing.name + ": " + error.what());
    }
    // The density belongs in the hash, since the same SVG has other pixels at another density.
    const QByteArray source = (drawing.svg + QString::number(drawing.density)).toUtf8();
    const QString cached =
        cacheFolder + '/' + QCryptographicHash::hash(source, QCryptographicHash::Sha1).toHex() + ".png";
    // A missing file and an unreadable one both load as a null image, so a damaged entry is
    // rendered again and replaced.
    QImage image(cached);
    if (image.isNull()) {
        const QByteArray png = convertToPng(drawing);
        if (!image.loadFromData(png))
            fail(drawing.name + " is empty");
        writeFile(cached, png);
    }
    return {drawing.name, image.convertToFormat(QImage::Format_ARGB32), drawing.density};
}

} // namespace

std::vector<Picture> render(const std::vector<Drawing>& drawings, const QString& cacheFolder) {
    std::vector<Picture> pictures(drawings.size());
    std::atomic<size_t> next = 0;
    // Declared after `pictures` and `next`, so destroyed before them: if `get` throws, the
    // remaining futures wait for their threads while those still use both.
    std::future<void> workers[WORKERS];
    for (auto& worker : workers)
        worker = std::async(std::launch::async, [&] {
            // The shared counter gives each index to one worker, so no two write the same element
            // and no lock is needed.
            for (size_t i = next++; i < drawings.size(); i = next++)
                pictures[i] = renderOne(drawings[i], cacheFolder);
        });
    for (auto& worker : workers)
        worker.get();
    return pictures;
}

} // namespace fretzel::assets
