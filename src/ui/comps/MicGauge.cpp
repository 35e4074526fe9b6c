/*
 * Shows the input level as a row of coloured dots lying over a fixed row of grey ones. The
 * constructor draws the pictures, places both rows and keeps pointers to the coloured dots. It
 * registers the frame callback last, because that callback dereferences the pointers. From then on
 * only the visibility and alpha of the coloured dots change.
 */
#include "ui/comps/MicGauge.h"

#include "audio/MicrophoneInput.h"
#include "context/AppContext.h"
#include "platform/runtime/Runtime.h"
#include "ui/theme/IAppAssets.h"

namespace fretzel {
namespace {

// Of the gauge's width.
constexpr double ICON_CENTER = 0.1;
constexpr double FIRST_DOT_CENTER = 0.235;
// The last dot's centre is at 0.235 + 9 * 0.076 = 0.919 of the width.
constexpr double DOT_PITCH = 0.076;
constexpr double ICON_HEIGHT = 0.135;

// A dot's picture, in pixels. It leaves room for the glow, and is shown at about half this size.
constexpr int PICTURE_SIDE = 48;
constexpr int GLOW_RADIUS = 8;
constexpr double GREY_RADIUS = 15;
constexpr double LIT_RADIUS = 13;
constexpr double PICTURE_TO_PITCH = 1.3;

struct DotLook {
    const char* name;
    Color color;
    bool lit = true;
};

constexpr DotLook GREY{"grayElem_", 0x4A4A52, false};
constexpr DotLook GREEN{"greenElem_", 0x5CC94A};
constexpr DotLook ORANGE{"orangeElem_", 0xFF8A1F};
constexpr DotLook RED{"redElem_", 0xE8483B};

const DotLook& litLook(int index) {
    // Whole-number division of 10 dots gives 5 green and 2 orange, so indices 0 to 4 are green, 5
    // and 6 orange, and 7 to 9 red.
    constexpr int GREEN_RUN = MicGauge::DOT_COUNT / 2;
    constexpr int ORANGE_RUN = MicGauge::DOT_COUNT / 4;
    return index < GREEN_RUN ? GREEN : index < GREEN_RUN + ORANGE_RUN ? ORANGE : RED;
}

TexturePtr drawDot(const DotLook& look) {
    // A lit dot starts on 48 - 2 * 8 = 32 pixels, to leave 8 on each side for the glow.
    const int side = look.lit ? PICTURE_SIDE - 2 * GLOW_RADIUS : PICTURE_SIDE;
    Bitmap dot(side, side);
    dot.fillCircle({side / 2.0, side / 2.0}, look.lit ? LIT_RADIUS : GREY_RADIUS, look.color);
    return Texture::fromBitmap(look.lit ? dot.withGlow(look.color, GLOW_RADIUS) : dot);
}

} // namespace

MicGauge::MicGauge(double w, double h) {
    setSize(w, h);
    IAppAssets& assets = *AppContext::appAssets();
    add<Image>(assets.playerCalloutMic()).scaleToHeight(ICON_HEIGHT * w).centerOn({ICON_CENTER * w, h / 2});

    // Dots of one colour share their picture.
    std::map<Color, TexturePtr> pictures;
    // The colour alone is the key, so two looks must not share one. The store still gets an entry
    // for each dot, under the look's name and index.
    const auto addDot = [&](const DotLook& look, int index) -> Image& {
        TexturePtr& picture = pictures[look.color];
        if (!picture)
            picture = drawDot(look);
        assets.addTexture(Constants::PLAYER_TEXTURE_PREFIX + (look.name + std::to_string(index)), picture);
        Image& dot = add<Image>(picture).scaleToWidth(PICTURE_TO_PITCH * DOT_PITCH * w);
        dot.centerOn({(FIRST_DOT_CENTER + index * DOT_PITCH) * w, h / 2});
        dot.setVisible(!look.lit);
        return dot;
    };
    // The grey row goes in first, so that the lit dots cover it.
    for (int index = 0; index < DOT_COUNT; ++index)
        addDot(GREY, index);
    for (int index = 0; Image * &dot : _litDots) {
        dot = &addDot(litLook(index), index);
        ++index;
    }

    Runtime::clock().everyFrame(this, [this](Seconds) { drawMicElems(); });
}

void MicGauge::drawMicElems() {
    // Level 37 gives 3.7: three dots at full alpha, the fourth at 0.7, the rest hidden.
    double dotsLeft = MicrophoneInput::getLevel() * DOT_COUNT / 100.0;
    for (Image* dot : _litDots) {
        dot->setVisible(dotsLeft > 0);
        dot->setAlpha(std::clamp(dotsLeft--, 0.0, 1.0));
    }
}

} // namespace fretzel
