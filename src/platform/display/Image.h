#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Skin.h"

namespace fretzel {

/// Shows a texture, or any other skin, over its size. Without a texture it shows nothing.
class Image : public DisplayObject {
public:
    explicit Image(TexturePtr texture = nullptr);
    explicit Image(const Skin& skin);

    [[nodiscard]] const TexturePtr& texture() const { return _skin.texture; }
    void setTexture(TexturePtr texture);
    [[nodiscard]] const Skin& skin() const { return _skin; }
    /// Also sets the image's alpha to the skin's.
    void setSkin(const Skin& skin);

    /// Resize the image with its natural proportions kept.
    Image& scaleBy(double factor);
    Image& scaleToWidth(double width);
    Image& scaleToHeight(double height);

protected:
    [[nodiscard]] Size measure() const override { return _skin.naturalSize; }
    void arrange() override;

private:
    Skin _skin;
};

} // namespace fretzel
