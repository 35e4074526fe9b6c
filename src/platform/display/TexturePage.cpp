#include "platform/display/TexturePage.h"

#include <QQuickWindow>
#include <QSGTexture>

namespace fretzel {

const std::shared_ptr<QSGTexture>& TexturePage::uploaded(QQuickWindow& window) {
    if (!_uploaded) {
        _uploaded.reset(window.createTextureFromImage(_bitmap.image()));
        // The connection ends with the copy, and the copy must not outlive its graphics context.
        QObject::connect(&window, &QQuickWindow::sceneGraphInvalidated, _uploaded.get(),
                         OwnerRef(this).guard([this] { _uploaded.reset(); }), Qt::DirectConnection);
    }
    return _uploaded;
}

} // namespace fretzel
