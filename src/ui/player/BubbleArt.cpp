/*
 * Loads a lane's textures and fonts from the asset store, building most texture names from a
 * finger letter. Each finger gets a bubble, a circled bubble and two sustains, and black is the
 * set to fall back on. Lookups return references into this object, so it must outlive whoever
 * keeps one.
 */
#include "ui/player/BubbleArt.h"

#include "ui/theme/IAppAssets.h"

namespace fretzel {
namespace {

BubbleArt::Sustain sustainOf(const IAppAssets& assets, const std::string& name, const std::string& suffix) {
    // The bar is only the left half of its picture, since the end has a texture of its own.
    const TexturePtr whole = assets.getTexture(name + suffix);
    return {whole->subTexture({0, 0, whole->width() / 2, whole->height()}),
            assets.getTexture(name + "_end" + suffix)};
}

BubbleArt::Finger fingerOf(const IAppAssets& assets, const std::string& name) {
    return {assets.getTexture("bubble_" + name), assets.getTexture("bubble_" + name + "_circled"),
            sustainOf(assets, "sustain_" + name, ""), sustainOf(assets, "sustain_" + name, "_glow")};
}

} // namespace

BubbleArt::BubbleArt(IAppAssets& assets)
    : miss(assets.playerBubbleMiss()),
      upArrow(assets.playerUpArrow()),
      downArrow(assets.playerDownArrow()),
      fretFont(assets.getAntonBitmapTexture(), assets.getAntonBitmapXML()),
      chordFont(assets.getHelveticaNeueLTBitmapTexture(), assets.getHelveticaNeueLTBitmapXML()),
      _black(fingerOf(assets, "black")) {
    for (const char* letter : {"P", "I", "M", "A", "C"})
        _fingers[letter] = fingerOf(assets, letter);
}

const BubbleArt::Finger& BubbleArt::finger(const std::optional<std::string>& letter) const {
    // No letter is looked up as the empty text, which is not among the five keys, so it ends at
    // black.
    const auto found = _fingers.find(letter.value_or(""));
    return found != _fingers.end() ? found->second : _black;
}

} // namespace fretzel
