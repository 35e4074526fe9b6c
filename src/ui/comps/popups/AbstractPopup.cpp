/*
 * Builds the framed popup that others extend. The outer size is worked out from the stage, the
 * frame is stacked inside it, and the popup's own size is then set to the content area, so that
 * subclasses measure against the space they can use. The close button is attached to the popup
 * itself and so can overhang the frame.
 */
#include "ui/comps/popups/AbstractPopup.h"

#include "platform/controls/Button.h"
#include "ui/theme/FretzelMobileTheme.h"

namespace fretzel {
namespace {

constexpr double FRAME_RATIO = 0.99;
constexpr Color PAPER_COLOR = 0xFFFFFF;
constexpr Color FRAME_COLOR = 0x259BBA;

/// The close button's side, as a fraction of the stage's height.
constexpr double CLOSE_BUTTON_RATIO = 0.075;
/// Just over 2, so that the button's middle lies just inside the corner.
constexpr double CLOSE_BUTTON_SIDE_PER_OVERHANG = 2.1;

// On a 1024 by 768 stage, a `sizeFact` of 0.5 gives 512 by 384 with ratio 1, and 512 by 256 with
// ratio 0.5.
Size outerSizeFor(double sizeFact, double widthHeightRatio) {
    const double width = std::floor(stageWidth() * sizeFact);
    return {width, std::floor(widthHeightRatio == 1 ? stageHeight() * sizeFact : width * widthHeightRatio)};
}

} // namespace

TextFormat AbstractPopup::blackFont() {
    return {.font = FontFamily::ANTON, .size = stageWidth() * 0.02, .align = TextAlign::Center};
}

// `buildFrame` runs before `_mainContainer` is bound, so it must use `attach`; `add` would go
// through `childHost`.
AbstractPopup::AbstractPopup(double sizeFact, double widthHeightRatio, bool addCloseButton)
    : AbstractGeneralPopup(outerSizeFor(sizeFact, widthHeightRatio)), _mainContainer(buildFrame()) {
    setSize(_mainContainer.width(), _mainContainer.height());
    if (addCloseButton)
        buildCloseButton();
}

Layout& AbstractPopup::attachVerticalLayout() {
    return attachLayout(Layout::column(Align::Center, Align::Center));
}

Layout& AbstractPopup::attachHorizontalLayout() {
    return attachLayout(Layout::row(Align::Center, Align::Center));
}

// Returns the host's own layout, because the argument is a temporary of the caller.
Layout& AbstractPopup::attachLayout(const Layout& layout) {
    childHost().setLayout(layout);
    return childHost().layout();
}

Container& AbstractPopup::buildFrame() {
    // An outer width of 650 gives 6: white to 3, teal from 3 to 6, then the white content ground.
    // The order matters, as each rectangle covers the middle of the one before.
    const double d = std::floor(outerSize().width * (1 - FRAME_RATIO));
    const auto inset = [this](double margin) { return Padding::all(margin).inside(outerSize()); };
    for (const auto& [margin, color] : {std::pair{0.0, PAPER_COLOR}, {d / 2, FRAME_COLOR}, {d, PAPER_COLOR}})
        attach(std::make_unique<Image>(Skin::flat(color))).setBounds(inset(margin));

    auto& content = attach(std::make_unique<Container>());
    content.setBounds(inset(d));
    return content;
}

void AbstractPopup::buildCloseButton() {
    const double side =
        std::floor(stageHeight() * CLOSE_BUTTON_RATIO * FretzelMobileTheme::POPUP_CLOSE_BUTTON);
    // A side of 42 gives -20, which puts the button's middle at 1, 1.
    const double corner = -side / CLOSE_BUTTON_SIDE_PER_OVERHANG;
    auto& button = attach(std::make_unique<Button>("", FretzelMobileTheme::CLOSE_BUTTON));
    button.setName(CLOSE_BUTTON_NAME);
    button.setBounds({corner, corner, side, side});
    // The hook is called on this object after `hide`, so the popup must still exist then.
    button.triggered.connect(this, [this] {
        FZPopupManager::hide(*this);
        closeButtonAction();
    });
}

} // namespace fretzel
