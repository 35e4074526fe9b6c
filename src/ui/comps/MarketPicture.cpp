/*
 * Gets a market picture either from the asset store or by download, and shares it under a prefixed
 * name so that a later load can skip the network while the store still has it.
 */
#include "ui/comps/MarketPicture.h"

#include "context/AppContext.h"
#include "context/Constants.h"
#include "http/HttpCaller.h"
#include "ui/theme/IAppAssets.h"

namespace fretzel {

std::string MarketPicture::iconAddress(const std::optional<std::string>& url, std::string_view defaultFile) {
    if (url && !url->empty())
        return *url;
    return AppContext::getAssetsServerName().append("/appAssets/generalCourseIcons/").append(defaultFile);
}

void MarketPicture::load(OwnerRef owner, std::function<void(const TexturePtr&)> callback) const {
    const std::string tName = Constants::MARKET_TEXTURE_PREFIX + name;
    if (const TexturePtr stored = AppContext::appAssets()->getTexture(tName)) {
        callback(stored);
        return;
    }
    // Name, callback and width are copied into the handler, so it does not need this struct to
    // outlive the download.
    AppContext::caller().doGetBitmap(url, std::move(owner), [tName, callback, width = width](Bitmap picture) {
        // A picture 300 pixels wide with a `width` of 150 gets density 2.
        const double density = picture.width() / width;
        const TexturePtr texture = Texture::fromBitmap(std::move(picture), density);
        // Nothing would release a picture that came after the market's family had gone.
        if (AppContext::appAssets()->holdsAtlas(AtlasFamily::Market))
            AppContext::appAssets()->addTexture(tName, texture);
        callback(texture);
    });
}

} // namespace fretzel
