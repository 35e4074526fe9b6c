#pragma once

#include "platform/runtime/Owner.h"
#include "platform/runtime/PackedBitmap.h"

#include <memory>
#include <variant>

class QQuickWindow;
class QSGTexture;

namespace fretzel {

/// The pixels behind textures, and their copy on the graphics card. Once that is made the pixels are kept
/// packed: to be read, and to make the copy again after the graphics context was lost.
class TexturePage : public Owner {
public:
    explicit TexturePage(Bitmap bitmap) : _pixels(std::move(bitmap)) {}

    [[nodiscard]] Bitmap copy(const Rect& region) const;

    /// The copy on the graphics card, made on first use. A node that draws it must keep it.
    [[nodiscard]] const std::shared_ptr<QSGTexture>& uploaded(QQuickWindow& window);

private:
    std::variant<Bitmap, PackedBitmap> _pixels;
    std::shared_ptr<QSGTexture> _uploaded;
};

} // namespace fretzel
