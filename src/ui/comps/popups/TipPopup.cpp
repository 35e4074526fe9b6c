/*
 * Pages through the track's tips with three stacked labels: title, tip and counter. After
 * construction _index changes only in showTip, which updates the tip, the counter and the back
 * button together. The OK button moves forward until the last tip, where it hides the popup and
 * runs the callback; the extra button moves back.
 */
#include "ui/comps/popups/TipPopup.h"

#include "context/AppContext.h"
#include "dictionary/Dictionary.h"
#include "model/UserTrack.h"
#include "platform/display/Stage.h"
#include "ui/theme/FontFamily.h"
#include "ui/theme/IAppAssets.h"

namespace fretzel {
namespace {

constexpr double SIZE_FACT = 0.7;
// Of the middle area's height.
constexpr double TITLE_BAND = 0.15;
constexpr double TIP_BAND = 0.75;
constexpr double COUNTER_BAND = 0.1;
// Of the stage's width.
constexpr double TITLE_SIZE = 0.038;
constexpr double TIP_SIZE = 0.037;
constexpr double COUNTER_SIZE = 0.024;
constexpr double ARROW_WIDTH = 0.02;
/// Of the inner width.
constexpr double TIP_WIDTH = 0.7;
constexpr double COUNTER_PADDING = 20;

} // namespace

// Members are initialized in the order of their declaration and each addBand call adds a label, so
// that order also stacks the bands.
TipPopup::TipPopup(const OwnerRef& owner, std::function<void()> callback)
    : AbstractOkPopup(SIZE_FACT),
      _callback(owner.guard(std::move(callback))),
      _tips(AppContext::track()->tips()),
      _title(addBand(TITLE_BAND, TITLE_SIZE, TextAlign::Center)),
      _tip(addBand(TIP_BAND, TIP_SIZE, TextAlign::Justify)),
      _counter(addBand(COUNTER_BAND, COUNTER_SIZE, TextAlign::Right)),
      _backButton(addButton("", [this] { showTip(_index - 1); })) {
    // The bands add up to the whole middle height, which leaves no room for a gap: at 400 they are
    // 60, 300 and 40 high.
    attachVerticalLayout().gap = 0;
    _title.setText(AppContext::getText(Dictionary::LBL_TIP_POPUP_TIPS) + ":");
    _title.setVerticalAlign(Align::End);
    _tip.setWordWrap(true);
    // With no width of its own a short tip is centred as a whole.
    _tip.setSize(std::nullopt, _tip.height());
    _tip.setMaxWidth(TIP_WIDTH * width());
    _counter.setWidth(width() - 2 * COUNTER_PADDING);

    const IAppAssets& assets = *AppContext::appAssets();
    // Both arrows share the right one's scale: on a stage 1000 wide, a texture 40 wide gets 20 /
    // 40 = 0.5.
    const double arrowScale = ARROW_WIDTH * stageWidth() / assets.rightArrow()->width();
    setButtonText("");
    setButtonIcon(Skin::picture(assets.rightArrow(), arrowScale));
    _backButton.setIcon(Skin::picture(assets.leftArrow(), arrowScale));
    showTip(0);
}

Label& TipPopup::addBand(double heightRatio, double sizeRatio, TextAlign align) {
    const TextFormat format = Dictionary::withEmbedFonts({.font = FontFamily::LOUISVILLE_SCRIPT,
                                                          .size = sizeRatio * stageWidth(),
                                                          .bold = true,
                                                          .align = align});
    auto& label = add<Label>("", format);
    label.setSize(width(), heightRatio * _middleContainer.height());
    return label;
}

void TipPopup::action() {
    // Of three tips, indexes 0 and 1 move on and 2 closes the popup.
    if (_index + 1 < _tips.size()) {
        showTip(_index + 1);
        return;
    }
    FZPopupManager::hide(*this);
    _callback();
}

void TipPopup::showTip(std::size_t index) {
    _index = index;
    // at() throws std::out_of_range for a bad index, as showTip(0) would do with no tips.
    _tip.setText(_tips.at(index));
    _counter.setText(
        AppContext::getText(Dictionary::LBL_TIP_POPUP_FROM,
                            {{"index", std::to_string(index + 1)}, {"max", std::to_string(_tips.size())}}));
    // At index 0 the back button's _index - 1 would wrap to a huge unsigned value, so the button
    // has to be disabled there.
    _backButton.setEnabled(index > 0);
}

} // namespace fretzel
