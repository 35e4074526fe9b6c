/*
 * Lays the screen out from the middle: the framed picture is placed first, and the title and the
 * start button are centred in the strips left above and below it. Pressing the button records that
 * the screen was seen and moves on to the welcome screen.
 */
#include "ui/screens/PreWelcomeScreen.h"

#include "context/AppContext.h"
#include "context/IPresenter.h"
#include "platform/controls/Button.h"
#include "platform/display/DropShadow.h"
#include "ui/comps/EntryStyle.h"
#include "ui/theme/FretzelButtonTheme.h"
#include "ui/theme/IAppAssets.h"
#include "utils/LocalStorage.h"

namespace fretzel {
namespace {

// Of the stage's width.
constexpr double PICTURE_WIDTH = 0.5;
constexpr double FRAME_THICKNESS = 0.005;
constexpr double TITLE_WIDTH = 0.7;
constexpr double BUTTON_WIDTH = 0.3;

// Of the stage's height.
constexpr double TITLE_FONT = 0.05;
constexpr double TITLE_MARGIN = 0.03;
constexpr double BUTTON_HEIGHT = 0.1;

} // namespace

void PreWelcomeScreen::draw() {
    // The frame's bounds divide the rest. On a stage 800 high with a frame from 200 to 600, the
    // title gets 0 to 200 and the button 600 to 800.
    const Rect frame = addPicture();
    addTitle({0, 0, width(), frame.y});
    addStartButton({0, frame.bottom(), width(), height() - frame.bottom()});
    AppContext::presenter().postLoad();
}

Rect PreWelcomeScreen::addPicture() {
    auto& frame = add<Container>(Layout::column());
    frame.setBackground(Skin::flat(0xFFFFFF));
    frame.setPadding(Padding::all(std::round(width() * FRAME_THICKNESS)));
    frame.add<Image>(AppContext::appAssets()->preWelcome1()).scaleToWidth(width() * PICTURE_WIDTH);
    // Centring has to wait until the picture is scaled, as the frame takes its size from it. The
    // shadow needs the final bounds, so it is added last and then sent behind the frame.
    frame.centerOn({width() / 2, height() / 2});
    add<DropShadow>(frame.bounds()).sendToBack();
    return frame.bounds();
}

void PreWelcomeScreen::addTitle(const Rect& area) {
    auto& title = add<Label>(AppContext::getText(Dictionary::LBL_PREWELCOME_TITLE_TXT),
                             EntryStyle::textFormat(height() * TITLE_FONT));
    title.setWordWrap(true);
    // The margin is taken off above and below: at a stage height of 800 it is 24, so a strip of
    // 200 leaves 152 for the text.
    title.setSize(width() * TITLE_WIDTH, area.height - 2 * height() * TITLE_MARGIN);
    title.centerOn(area.center());
}

void PreWelcomeScreen::addStartButton(const Rect& area) {
    auto& button = add<Button>(AppContext::getText(Dictionary::BTN_PREWELCOME_START_NOW_TXT),
                               FretzelButtonTheme::MEDIUM_WHITE_FONT_BUTTON);
    // The size must be set before the icon, which is scaled to the button's height.
    button.setSize(width() * BUTTON_WIDTH, height() * BUTTON_HEIGHT);
    button.setIcon(EntryStyle::buttonIcon(AppContext::appAssets()->rightArrow(), button.height()),
                   Button::IconPosition::Right);
    button.centerOn(area.center());
    button.triggered.connect(this, [this] {
        // Stored on the press and not when the screen appears, so leaving without pressing the
        // button does not count as having seen it.
        LocalStorage::markSawPreWelcome();
        navigate(NAV_WELCOME_SCREEN);
    });
}

} // namespace fretzel
