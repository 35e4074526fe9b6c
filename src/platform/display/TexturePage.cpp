#include "platform/display/TexturePage.h"

#include "platform/runtime/QtGeometry.h"

#include <QQuickWindow>
#include <QSGTexture>

namespace fretzel {

Bitmap TexturePage::copy(const Rect& region) const {
    if (const auto* packed = std::get_if<PackedBitmap>(&_pixels))
        return packed->unpack(region);
    return Bitmap(std::get<Bitmap>(_pixels).image().copy(toQt(region).toAlignedRect()));
}

const std::shared_ptr<QSGTexture>& TexturePage::uploaded(QQuickWindow& window) {
    if (!_uploaded) {
        const auto* packed = std::get_if<PackedBitmap>(&_pixels);
        const Bitmap bitmap = packed ? packed->unpack() : std::get<Bitmap>(_pixels);
        _uploaded.reset(window.createTextureFromImage(bitmap.image()));
        // Qt's own software renderer makes no copy, but shares the pixels.
        if (!packed && window.rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
            _pixels = PackedBitmap(bitmap);
        // The connection ends with the copy, and the copy must not outlive its graphics context.
        QObject::connect(&window, &QQuickWindow::sceneGraphInvalidated, _uploaded.get(),
                         OwnerRef(this).guard([this] { _uploaded.reset(); }), Qt::DirectConnection);
    }
    return _uploaded;
}

} // namespace fretzel
