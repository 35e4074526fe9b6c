#pragma once

#include "dictionary/EmbeddedLanguageFiles.h"
#include "platform/runtime/Sound.h"
#include "platform/runtime/XmlElement.h"
#include "ui/theme/ITunerAssets.h"

#include <map>
#include <string>

namespace fretzel {

/// The groups of screens that share an atlas.
enum class AtlasFamily { General, Login, Market, Player, Playend };

/// Where every view takes its pictures and sounds from: `AppContext::appAssets()`. The named getters are
/// listed in AssetCatalogue.h.
///
/// A name that is not held answers null. The navigator drops a family as soon as the way leads elsewhere,
/// while the old screen is still up: what that screen shows stays valid, but its getters answer null.
///
/// Loads run one at a time, in the order of asking, and complete even when their owner has ended.
class IAppAssets : public EmbeddedLanguageFiles {
public:
    using Callback = std::function<void()>;
    /// Takes a fraction from 0 to 1.
    using ProgressHandler = std::function<void(double)>;
    using UrlsByName = std::map<std::string, std::string>;
    using TexturesByName = std::map<std::string, TexturePtr>;

    static constexpr char PRE_WELCOME_TEXTURE[] = "preWelcome1";

    /// Fetches those of a course's own pictures that are not held yet. One that cannot be fetched is null.
    virtual void loadCustomUi(const UrlsByName& urls, OwnerRef owner,
                              std::function<void(const TexturesByName&)> callback) = 0;
    [[nodiscard]] TexturePtr getCustomUi(std::string_view key) const { return getTexture(key); }
    virtual void unloadCustomUi() = 0;

    /// Keeps a texture made at run time, in place of any other of that name. A name that begins with a
    /// family's prefix (see `Constants`) is released with that family.
    virtual void addTexture(const std::string& name, TexturePtr texture) = 0;
    virtual void removeTexture(const std::string& name) = 0;
    /// Of two atlases that hold the name, the one loaded last answers.
    [[nodiscard]] virtual TexturePtr getTexture(std::string_view name) const = 0;

    // What is embedded in the program.

    /// The wood behind every screen.
    [[nodiscard]] virtual TexturePtr blank_bg_bm() = 0;
    [[nodiscard]] virtual Bitmap splashScreeng_bm() const = 0;
    [[nodiscard]] virtual Bitmap splashScreeng_fretzel_bm() const = 0;
    [[nodiscard]] virtual Bitmap splashScreeng_vellomar_bm() const = 0;
    [[nodiscard]] virtual Bitmap splashScreeng_progress_bm() const = 0;
    [[nodiscard]] virtual TexturePtr kxSoundhole() = 0;
    [[nodiscard]] virtual TexturePtr preWelcome1() = 0;
    [[nodiscard]] virtual const Bitmap& avatarDefaultIcon() = 0;
    [[nodiscard]] virtual const Bitmap& avatarBorder() = 0;
    /// The font of the bubbles' fret numbers.
    [[nodiscard]] virtual const XmlElement& getAntonBitmapXML() = 0;
    [[nodiscard]] virtual TexturePtr getAntonBitmapTexture() = 0;
    /// The font of the chord names.
    [[nodiscard]] virtual const XmlElement& getHelveticaNeueLTBitmapXML() = 0;
    [[nodiscard]] virtual TexturePtr getHelveticaNeueLTBitmapTexture() = 0;
    /// Transparent, for a skin that shows nothing.
    [[nodiscard]] virtual TexturePtr emptyTexture() = 0;

    // The families. Loading one that is held loads it again; dropping one also sweeps its prefix.

    virtual void createAtlas(AtlasFamily family, OwnerRef owner, Callback callback,
                             ProgressHandler onProgress = {}) = 0;
    virtual void unloadAtlas(AtlasFamily family) = 0;
    [[nodiscard]] virtual bool holdsAtlas(AtlasFamily family) const = 0;

    void createGeneralAtlas(OwnerRef owner, Callback callback, ProgressHandler onProgress = {}) {
        createAtlas(AtlasFamily::General, std::move(owner), std::move(callback), std::move(onProgress));
    }
    FRETZEL_GETTERS(FRETZEL_GENERAL_ATLAS)
    /// The skin of the header buttons, from the general atlas whatever else is held.
    [[nodiscard]] virtual TexturePtr buttonNormalSkin() const = 0;

    void createPlayerAtlas(OwnerRef owner, Callback callback) {
        createAtlas(AtlasFamily::Player, std::move(owner), std::move(callback));
    }
    void unloadPlayerAtlas() { unloadAtlas(AtlasFamily::Player); }
    FRETZEL_GETTERS(FRETZEL_PLAYER_ATLAS)
    /// A string's holder: `letter` is its note name, "e_high" or "empty".
    [[nodiscard]] TexturePtr playerStringsBtn(std::string_view letter) const {
        return getTexture(std::string("strHolder_").append(letter));
    }

    void createLoginAtlas(OwnerRef owner, Callback callback) {
        createAtlas(AtlasFamily::Login, std::move(owner), std::move(callback));
    }
    void unloadLoginAtlas() { unloadAtlas(AtlasFamily::Login); }
    FRETZEL_GETTERS(FRETZEL_LOGIN_ATLAS)

    void createMarketAtlas(OwnerRef owner, Callback callback) {
        createAtlas(AtlasFamily::Market, std::move(owner), std::move(callback));
    }
    void unloadMarketAtlas() { unloadAtlas(AtlasFamily::Market); }
    FRETZEL_GETTERS(FRETZEL_MARKET_ATLAS)

    void createPlayendAtlas(OwnerRef owner, Callback callback) {
        createAtlas(AtlasFamily::Playend, std::move(owner), std::move(callback));
    }
    void unloadPlayendAtlas() { unloadAtlas(AtlasFamily::Playend); }
    FRETZEL_GETTERS(FRETZEL_PLAYEND_ATLAS)

    FRETZEL_SOUNDS(FRETZEL_SOUND_GETTER)

    [[nodiscard]] virtual ITunerAssets& tunerAssets() = 0;

private:
    [[nodiscard]] virtual Textures getTextures(std::string_view prefix) const = 0;
    [[nodiscard]] virtual SoundPtr openSound(std::string_view file) const = 0;
};

} // namespace fretzel
