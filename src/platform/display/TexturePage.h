#pragma once

#include "platform/runtime/Bitmap.h"
#include "platform/runtime/Owner.h"

#include <memory>

class QQuickWindow;
class QSGTexture;

namespace fretzel {

/// The pixels behind textures, and their copy on the graphics card. The pixels are kept, so the copy can be
/// made again after the graphics context was lost.
class TexturePage : public Owner {
public:
    explicit TexturePage(Bitmap bitmap) : _bitmap(std::move(bitmap)) {}

    [[nodiscard]] const Bitmap& bitmap() const { return _bitmap; }

    /// The copy on the graphics card, made on first use. A node that draws it must keep it.
    [[nodiscard]] const std::shared_ptr<QSGTexture>& uploaded(QQuickWindow& window);

private:
    Bitmap _bitmap;
    std::shared_ptr<QSGTexture> _uploaded;
};

} // namespace fretzel
