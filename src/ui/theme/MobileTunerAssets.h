#pragma once

#include "platform/display/TextureManager.h"
#include "ui/theme/ITunerAssets.h"

namespace fretzel {

/// The tuner's atlas in a texture manager of its own, so that its load never waits for a screen's.
class MobileTunerAssets final : public ITunerAssets {
public:
    void load(OwnerRef owner, std::function<void()> callback, BusyControl* busyIndicator = nullptr) override;
    void dispose() override;

private:
    [[nodiscard]] TexturePtr getTexture(std::string_view name) const override {
        return _manager.getTexture(name);
    }
    [[nodiscard]] Textures getTextures(std::string_view prefix) const override {
        return _manager.getTextures(prefix);
    }

    TextureManager _manager;
};

} // namespace fretzel
