/*
 * Declares a store that keeps assets according to how they are released. Named textures sit in one
 * manager and leave it by name, by prefix or with their atlas, while bitmaps, fonts and the two
 * single textures stay until the store is destroyed. The tuner's pictures are in a separate store
 * that is loaded and disposed of on its own.
 */
#pragma once

#include "ui/theme/IAppAssets.h"
#include "ui/theme/MobileTunerAssets.h"

#include <set>

namespace fretzel {

/// The asset store over the packaged atlases and the embedded files. What is embedded is decoded on first
/// use.
class MobileAppAssets final : public IAppAssets {
public:
    void loadCustomUi(const UrlsByName& urls, OwnerRef owner,
                      std::function<void(const TexturesByName&)> callback) override;
    void unloadCustomUi() override;

    void addTexture(const std::string& name, TexturePtr texture) override;
    void removeTexture(const std::string& name) override;
    [[nodiscard]] TexturePtr getTexture(std::string_view name) const override;

    [[nodiscard]] TexturePtr blank_bg_bm() override;
    [[nodiscard]] Bitmap splashScreeng_bm() const override;
    [[nodiscard]] Bitmap splashScreeng_fretzel_bm() const override;
    [[nodiscard]] Bitmap splashScreeng_vellomar_bm() const override;
    [[nodiscard]] Bitmap splashScreeng_progress_bm() const override;
    [[nodiscard]] TexturePtr kxSoundhole() override;
    [[nodiscard]] TexturePtr preWelcome1() override;
    [[nodiscard]] const Bitmap& avatarDefaultIcon() override;
    [[nodiscard]] const Bitmap& avatarBorder() override;
    [[nodiscard]] const XmlElement& getAntonBitmapXML() override;
    [[nodiscard]] TexturePtr getAntonBitmapTexture() override;
    [[nodiscard]] const XmlElement& getHelveticaNeueLTBitmapXML() override;
    [[nodiscard]] TexturePtr getHelveticaNeueLTBitmapTexture() override;
    [[nodiscard]] TexturePtr emptyTexture() override;

    void createAtlas(AtlasFamily family, OwnerRef owner, Callback callback,
                     ProgressHandler onProgress = {}) override;
    void unloadAtlas(AtlasFamily family) override;
    // False while the atlas is still loading: a family enters the set when its progress reaches 1
    // and leaves it in `unloadAtlas`.
    [[nodiscard]] bool holdsAtlas(AtlasFamily family) const override { return _held.contains(family); }
    [[nodiscard]] TexturePtr buttonNormalSkin() const override;

    [[nodiscard]] ITunerAssets& tunerAssets() override { return _tunerAssets; }

private:
    // A font's glyph description and the picture it refers to. A null `page` means that neither
    // has been read.
    struct FontFiles {
        XmlElement descriptor;
        TexturePtr page;
    };

    [[nodiscard]] Textures getTextures(std::string_view prefix) const override;
    [[nodiscard]] SoundPtr openSound(std::string_view file) const override;

    /// The texture held under `name`; when there is none, one made from the embedded picture and held so.
    [[nodiscard]] TexturePtr heldPicture(const std::string& name, const std::string& file);
    // The reference stays valid as long as this object, since entries are not erased.
    [[nodiscard]] const Bitmap& sharedPicture(const std::string& file);
    [[nodiscard]] const FontFiles& font(const std::string& name);
    // Removes the textures whose names begin with `prefix`.
    void sweep(std::string_view prefix);

    TextureManager _manager;
    std::set<AtlasFamily> _held;
    MobileTunerAssets _tunerAssets;
    // Null until first asked for, like `_emptyTexture`.
    TexturePtr _background;
    TexturePtr _emptyTexture;
    // Callers keep references into this map and into `_fonts`. `std::map` leaves its elements in
    // place when others are added; a container that moves them would break those references.
    std::map<std::string, Bitmap> _sharedPictures;
    std::map<std::string, FontFiles> _fonts;
};

} // namespace fretzel
