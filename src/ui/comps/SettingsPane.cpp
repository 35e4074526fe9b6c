/*
 * Stacks two rows, each an icon and a slider, on a stretchable background. The sliders start from
 * the current settings, and their `changed` signals write straight back to the microphone and the
 * game, so there is nothing to confirm.
 */
#include "ui/comps/SettingsPane.h"

#include "audio/MicrophoneInput.h"
#include "context/AppContext.h"
#include "game/GameContext.h"
#include "ui/theme/IAppAssets.h"

namespace fretzel {
namespace {

// Of the given height.
constexpr double ROW_HEIGHT = 0.85;
// For an `h` of 100, two rows of 85 with 12 above and below make 194.
constexpr double VERTICAL_PADDING = 0.12;
// Of the width.
constexpr double ICON_HEIGHT = 0.07;
constexpr double ICON_BOX_WIDTH = 0.14;
// With the icon box this takes 0.95 of the width, which leaves a margin on the right.
constexpr double SLIDER_WIDTH = 0.81;

constexpr double CORNER = 10;
constexpr double GAIN_STEPS = 10;
constexpr double GAIN_PER_STEP = 10;
constexpr double VOLUME_STEP = 0.1;

} // namespace

SettingsPane::SettingsPane(double w, double h) : Container(Layout::column(Align::Start)) {
    const IAppAssets& assets = *AppContext::appAssets();
    const TexturePtr back = assets.playerSettingCalloutBack();
    // The inner rectangle keeps the outer 10 of the texture on each side from being stretched.
    setBackground(Skin::sliced(back, Padding::all(CORNER).inside(back->size())));
    setPadding(Padding::symmetric(VERTICAL_PADDING * h, 0));
    setWidth(w);

    const Size row{w, ROW_HEIGHT * h};
    // The slider counts in steps: step 7 sets a gain level of 70.
    addRow(assets.playerCalloutMic(), row,
           std::make_unique<Slider>(0, GAIN_STEPS, 1, MicrophoneInput::getGain()))
        .changed.connect(this, [](double steps) { MicrophoneInput::setGainLevel(steps * GAIN_PER_STEP); });
    addRow(assets.playerCalloutVolume(), row,
           std::make_unique<Slider>(0, 1, VOLUME_STEP, GameContext::volume()))
        .changed.connect(this, GameContext::setVolume);
}

// The row takes over the slider, and the reference returned lets the caller connect to it.
Slider& SettingsPane::addRow(TexturePtr icon, Size size, std::unique_ptr<Slider> slider) {
    auto& row = add<Container>(Layout::row());
    auto& iconBox = row.add<Container>(Layout::row(Align::Center));
    iconBox.setSize(ICON_BOX_WIDTH * size.width, size.height);
    iconBox.add<Image>(std::move(icon)).scaleToHeight(ICON_HEIGHT * size.width);
    slider->setWidth(SLIDER_WIDTH * size.width);
    return row.addChild(std::move(slider));
}

} // namespace fretzel
