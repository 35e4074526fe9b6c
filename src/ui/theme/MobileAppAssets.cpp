/*
 * Serves textures, bitmaps, fonts and sounds from two sources: a texture manager shared by
 * atlases, downloads and run-time textures, and the files embedded in the program. Run-time
 * textures are grouped by how their names begin, and unloading a family or the custom UI removes
 * them by that prefix. Atlas and download loads report progress through a callback and count as
 * finished at 1. Splash pictures are decoded anew on each call, while the other embedded pictures
 * and the fonts are kept after first use.
 */
#include "ui/theme/MobileAppAssets.h"

#include "context/Constants.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "ui/theme/Packaged.h"

namespace fretzel {
namespace {

struct Family {
    // Also the base name of the atlas files: `market` makes `Packaged::loadAtlas` queue
    // `market.xml` and `market.png`.
    const char* atlas;
    /// What the names of its run-time textures begin with; null when it has none.
    const char* prefix;
};

/// In the order of `AtlasFamily`.
constexpr Family FAMILIES[] = {{"general", nullptr},
                               {"login", nullptr},
                               {"market", Constants::MARKET_TEXTURE_PREFIX},
                               {"player", Constants::PLAYER_TEXTURE_PREFIX},
                               {"playend", Constants::PLAYEND_TEXTURE_PREFIX}};

constexpr char NUMBER_FONT[] = "Anton_Bitmapfnt";
constexpr char CHORD_FONT[] = "HelveticaNeueLT_Bitmapfnt";

/// Pixels left out at the wood's right and bottom edge, so that its tiles do not bleed into each other.
constexpr double BACKGROUND_MARGIN = 5;

// The enum value is the index, with no range check, so a new family needs its row at the same
// position in `FAMILIES`.
const Family& describe(AtlasFamily family) {
    return FAMILIES[static_cast<std::size_t>(family)];
}

Bitmap picture(const std::string& file) {
    return Packaged::embeddedPicture("pictures/" + file);
}

} // namespace

void MobileAppAssets::loadCustomUi(const UrlsByName& urls, OwnerRef owner,
                                   std::function<void(const TexturesByName&)> callback) {
    // Names that already have a texture are not queued again, so a repeated call downloads just
    // what is missing.
    for (const auto& [name, url] : urls)
        if (!getTexture(name))
            _manager.enqueueAddress(name, url);
    // `urls` is captured by value because the reports may come after the caller's map has gone.
    _manager.loadQueue(owner, [this, urls, callback = std::move(callback)](double progress) {
        trace("loading images progress = ", progress);
        if (progress < 1)
            return;
        TexturesByName textures;
        // This goes through the whole request, so textures that were already held are handed over
        // too. A name with nothing held under it maps to null.
        for (const auto& [name, url] : urls)
            textures[name] = getTexture(name);
        callback(textures);
    });
}

void MobileAppAssets::unloadCustomUi() {
    sweep(Constants::CUSTOM_UI_PREFIX);
}

void MobileAppAssets::addTexture(const std::string& name, TexturePtr texture) {
    _manager.addTexture(name, std::move(texture));
}

void MobileAppAssets::removeTexture(const std::string& name) {
    _manager.removeTexture(name);
}

TexturePtr MobileAppAssets::getTexture(std::string_view name) const {
    return _manager.getTexture(name);
}

TexturePtr MobileAppAssets::blank_bg_bm() {
    // Cropped once and kept outside the manager, so unloading an atlas or sweeping a prefix does
    // not touch it. A picture of 512 by 512 pixels gives a tile of 507 by 507, taken from the top
    // left corner.
    if (!_background) {
        const TexturePtr wood = Texture::fromBitmap(picture("Melamine_wood_003.jpg"));
        _background =
            wood->subTexture({0, 0, wood->width() - BACKGROUND_MARGIN, wood->height() - BACKGROUND_MARGIN});
    }
    return _background;
}

Bitmap MobileAppAssets::splashScreeng_bm() const {
    return picture("splashScreen.png");
}

Bitmap MobileAppAssets::splashScreeng_fretzel_bm() const {
    return picture("splash_fretzel.png");
}

Bitmap MobileAppAssets::splashScreeng_vellomar_bm() const {
    return picture("splash_vellomar.png");
}

Bitmap MobileAppAssets::splashScreeng_progress_bm() const {
    return picture("splash_progress.png");
}

TexturePtr MobileAppAssets::kxSoundhole() {
    return heldPicture("playend_kx_soundhole", "kx_shoundhole.png");
}

TexturePtr MobileAppAssets::preWelcome1() {
    return heldPicture(PRE_WELCOME_TEXTURE, "preWelcome1.jpg");
}

const Bitmap& MobileAppAssets::avatarDefaultIcon() {
    return sharedPicture("avatar_default.png");
}

const Bitmap& MobileAppAssets::avatarBorder() {
    return sharedPicture("avatar_border.png");
}

const XmlElement& MobileAppAssets::getAntonBitmapXML() {
    return font(NUMBER_FONT).descriptor;
}

TexturePtr MobileAppAssets::getAntonBitmapTexture() {
    return font(NUMBER_FONT).page;
}

const XmlElement& MobileAppAssets::getHelveticaNeueLTBitmapXML() {
    return font(CHORD_FONT).descriptor;
}

TexturePtr MobileAppAssets::getHelveticaNeueLTBitmapTexture() {
    return font(CHORD_FONT).page;
}

TexturePtr MobileAppAssets::emptyTexture() {
    if (!_emptyTexture)
        _emptyTexture = Texture::fromBitmap(Bitmap(2, 2));
    return _emptyTexture;
}

void MobileAppAssets::createAtlas(AtlasFamily family, OwnerRef owner, Callback callback,
                                  ProgressHandler onProgress) {
    // The two handlers are guarded one by one and the lambda around them is not. When the owner
    // goes during the load, the handlers fall silent, but the family is still recorded as held.
    Packaged::loadAtlas(_manager, describe(family).atlas,
                        [this, family, onProgress = owner.guard(std::move(onProgress)),
                         callback = owner.guard(std::move(callback))](double progress) {
                            trace("Loading ", describe(family).atlas, " assets, progress:", progress);
                            onProgress(progress);
                            if (progress < 1)
                                return;
                            // Recorded before the callback, so that `holdsAtlas` is already true
                            // when the callback asks.
                            _held.insert(family);
                            callback();
                        });
}

void MobileAppAssets::unloadAtlas(AtlasFamily family) {
    const auto [atlas, prefix] = describe(family);
    _held.erase(family);
    _manager.removeAtlas(atlas);
    // Families without run-time textures have a null prefix, which must not reach `sweep`, because
    // a `string_view` cannot be made from a null pointer.
    if (prefix)
        sweep(prefix);
}

// Asks the general atlas by name instead of searching the whole manager, so it depends on that
// family being loaded.
TexturePtr MobileAppAssets::buttonNormalSkin() const {
    return _manager.getAtlasTexture(describe(AtlasFamily::General).atlas, "lessons_menu_skin");
}

Textures MobileAppAssets::getTextures(std::string_view prefix) const {
    return _manager.getTextures(prefix);
}

SoundPtr MobileAppAssets::openSound(std::string_view file) const {
    return Runtime::speaker().open(Packaged::embeddedFile(std::string("sounds/").append(file)));
}

// The texture lives in the manager under its name. If it is removed there, by name or by a sweep,
// the next call decodes the picture again.
TexturePtr MobileAppAssets::heldPicture(const std::string& name, const std::string& file) {
    if (!getTexture(name))
        addTexture(name, Texture::fromBitmap(picture(file)));
    return getTexture(name);
}

const Bitmap& MobileAppAssets::sharedPicture(const std::string& file) {
    // The check comes first because the arguments of `emplace` are evaluated even when the key
    // exists, which would decode the picture on each call.
    if (!_sharedPictures.contains(file))
        _sharedPictures.emplace(file, picture(file));
    return _sharedPictures.at(file);
}

const MobileAppAssets::FontFiles& MobileAppAssets::font(const std::string& name) {
    // The lookup adds an empty entry for a new name, and a null page marks it as not yet read.
    // Descriptor and page are assigned together, so callers get a matching pair.
    FontFiles& files = _fonts[name];
    if (!files.page)
        files = {Packaged::embeddedXml("fonts/" + name + ".xml"),
                 Texture::fromBitmap(Packaged::embeddedPicture("fonts/" + name + ".png"))};
    return files;
}

void MobileAppAssets::sweep(std::string_view prefix) {
    for (const std::string& name : _manager.getTextureNames(prefix))
        removeTexture(name);
}

} // namespace fretzel
