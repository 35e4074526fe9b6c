#pragma once

#include "platform/display/BitmapFont.h"

#include <map>
#include <optional>

namespace fretzel {

class IAppAssets;

/// The textures and fonts that all bubbles of a lane share.
struct BubbleArt {
    struct Sustain {
        /// To be stretched to any length.
        TexturePtr bar;
        TexturePtr end;
    };

    /// What is drawn in the colour of one finger of the plucking hand.
    struct Finger {
        TexturePtr bubble;
        TexturePtr circled;
        Sustain plain;
        Sustain glowing;
    };

    explicit BubbleArt(IAppAssets& assets);

    /// Black for no letter, and for one that names no finger.
    [[nodiscard]] const Finger& finger(const std::optional<std::string>& letter) const;

    TexturePtr miss;
    TexturePtr upArrow;
    TexturePtr downArrow;
    BitmapFont fretFont;
    BitmapFont chordFont;

private:
    std::map<std::string, Finger> _fingers;
    Finger _black;
};

} // namespace fretzel
