#pragma once

#include "platform/display/Texture.h"
#include "platform/runtime/Owner.h"
#include "ui/theme/AssetCatalogue.h"

#include <functional>
#include <string_view>

namespace fretzel {

class BusyControl;

/// The guided tuner's pictures, which take memory only between `load` and `dispose`.
/// The getters are listed in AssetCatalogue.h.
class ITunerAssets {
public:
    virtual ~ITunerAssets() = default;

    /// Loads the atlas and calls back once it is in. `busyIndicator` shows the progress in percent.
    virtual void load(OwnerRef owner, std::function<void()> callback,
                      BusyControl* busyIndicator = nullptr) = 0;
    virtual void dispose() = 0;

    FRETZEL_GETTERS(FRETZEL_TUNER_ATLAS)

private:
    [[nodiscard]] virtual TexturePtr getTexture(std::string_view name) const = 0;
    [[nodiscard]] virtual Textures getTextures(std::string_view prefix) const = 0;
};

} // namespace fretzel
