#include "ui/comps/HeadphonesNotice.h"

#include "context/AppContext.h"
#include "platform/controls/Button.h"
#include "platform/display/Stage.h"
#include "ui/comps/MarketText.h"
#include "ui/theme/FretzelButtonTheme.h"
#include "ui/theme/IAppAssets.h"

#include <cmath>

namespace fretzel {
namespace {

// Fractions of the stage's width.
constexpr double PANEL_WIDTH = 0.3;
constexpr double PICTURE_SIDE = 0.09;

// Fractions of the panel's width.
constexpr double PANEL_HEIGHT = 1 / 1.75;
constexpr double FONT_SIZE = 0.055;
constexpr double TEXT_WIDTH = 0.94;
constexpr double BUTTON_WIDTH = 0.5;
constexpr double BUTTON_HEIGHT = 0.125;

constexpr double PANEL_ALPHA = 0.85;
constexpr Seconds SLIDE_IN_TIME{0.4};
constexpr Seconds SLIDE_OUT_TIME{0.3};

} // namespace

HeadphonesNotice::HeadphonesNotice() : Container(Layout::column(Align::Center, Align::Center)) {
    const double w = stageWidth() * PANEL_WIDTH;
    setBounds({(stageWidth() - w) / 2, stageHeight(), w, std::round(w * PANEL_HEIGHT)});
    setBackground(Skin::flat(0x000000, PANEL_ALPHA));
    blockTouches();

    add<Label>(AppContext::getText(Dictionary::LBL_MARKET_BEST_WORK_WITH_HEADPHONES_TXT),
               MarketText::format(w * FONT_SIZE, MarketText::WHITE, TextAlign::Center))
        .setWidth(w * TEXT_WIDTH);
    add<Image>(AppContext::appAssets()->headPhones())
        .setSize(stageWidth() * PICTURE_SIDE, stageWidth() * PICTURE_SIDE);
    auto& button = add<Button>("Ok, Got it!", FretzelButtonTheme::WHITE_FONT_BUTTON);
    button.setSize(w * BUTTON_WIDTH, w * BUTTON_HEIGHT);
    button.triggered.connect(this, [this] { hide(); });

    Stage::current().animations().tween(*this, SLIDE_IN_TIME).y(stageHeight() - height());
}

void HeadphonesNotice::hide() {
    if (!std::exchange(_isShown, false))
        return;
    AnimationClock& clock = Stage::current().animations();
    clock.removeTweens(*this);
    clock.tween(*this, SLIDE_OUT_TIME).y(stageHeight()).onComplete(this, [this] { dispose(); });
}

} // namespace fretzel
