#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

#include <map>

namespace fretzel {

/// The blasts that greet a hit, in the colour of the fretting finger.
class HitEffects : public Sprite {
public:
    /// Takes the frames from the asset store, once.
    void initBlastClips();
    /// Plays one blast around `center`. `finger` is the letter as the notation gives it.
    void blast(const std::optional<std::string>& finger, Point center);

private:
    /// By finger letter; the empty text stands for no finger.
    std::map<std::string, Textures> _blasts;
};

} // namespace fretzel
