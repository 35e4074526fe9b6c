/*
 * Divides a popup into a content area and a row of buttons below it. The constructor makes both
 * containers and the OK button, then gives the containers their sizes. Buttons and messages are
 * measured against those sizes when they are added, so a subclass that wants another split calls
 * `setMiddleFraction` first.
 */
#include "ui/comps/popups/AbstractOkPopup.h"

#include "context/AppContext.h"
#include "dictionary/Dictionary.h"
#include "platform/controls/List.h"
#include "ui/theme/FretzelButtonTheme.h"

namespace fretzel {
namespace {

constexpr double MIDDLE_FRACTION = 0.8;
constexpr double LONE_BUTTON_WIDTH_RATIO = 0.5;
constexpr double BUTTON_HEIGHT_RATIO = 0.8;
/// The most of the middle area that a message takes, so that it keeps clear of the frame and the buttons.
constexpr double MESSAGE_HEIGHT_RATIO = 0.85;

} // namespace

// The OK button is created inside the button row, so `_okButton` must stay declared after
// `_buttonContainer`.
AbstractOkPopup::AbstractOkPopup(double sizeFact, double widthHeightRatio, bool addCloseButton)
    : AbstractPopup(sizeFact, widthHeightRatio, addCloseButton),
      _middleContainer(_mainContainer.add<Container>()),
      _buttonContainer(_mainContainer.add<Container>(Layout::row(Align::Center, Align::Center, GAP))),
      _okButton(defaultOkButton()) {
    setMiddleFraction(MIDDLE_FRACTION);
}

Button& AbstractOkPopup::defaultOkButton() {
    auto& button = _buttonContainer.add<Button>(AppContext::getText(Dictionary::BTN_GENERAL_OK_TXT),
                                                FretzelButtonTheme::WHITE_FONT_BUTTON);
    // This width holds while OK is alone; `addButton` has the whole row sized anew.
    button.setWidth(width() * LONE_BUTTON_WIDTH_RATIO);
    // The virtual call is made at the press, so a subclass's `action` runs.
    button.triggered.connect(this, [this] { action(); });
    return button;
}

void AbstractOkPopup::action() {
    FZPopupManager::hide(*this);
}

// Inserts at index 0: adding A and then B gives B, A, OK.
Button& AbstractOkPopup::addButton(std::string label, std::function<void()> onTriggered) {
    auto& button = _buttonContainer.addChild(
        std::make_unique<Button>(std::move(label), FretzelButtonTheme::WHITE_FONT_BUTTON), 0);
    button.triggered.connect(this, std::move(onTriggered));
    sizeButtons();
    return button;
}

// In a row 600 wide, two buttons get 600 / 2 - 30 = 270 each. OK is in the row from the start, so
// the count is not zero.
void AbstractOkPopup::sizeButtons() {
    const std::size_t count = _buttonContainer.numChildren();
    for (std::size_t index = 0; index < count; ++index)
        _buttonContainer.childAt(index).setSize(_buttonContainer.width() / static_cast<double>(count) -
                                                    2 * GAP,
                                                _buttonContainer.height() * BUTTON_HEIGHT_RATIO);
}

// An inner height of 500 at 0.8 gives a middle of 400 and a row of 100 below it.
void AbstractOkPopup::setMiddleFraction(double fraction) {
    const double middleHeight = height() * fraction;
    _middleContainer.setSize(width(), middleHeight);
    _buttonContainer.setBounds({0, middleHeight, width(), height() - middleHeight});
}

Label& AbstractOkPopup::addMessage(std::string text, const TextFormat& format, double widthRatio) {
    const double maxHeight = _middleContainer.height() * MESSAGE_HEIGHT_RATIO;
    auto label = std::make_unique<Label>(std::move(text), format);
    label->setWordWrap(true);
    label->setWidth(width() * widthRatio);
    label->setMaxHeight(maxHeight);
    // Still truncated under the height limit means that shrinking was not enough, so the text goes
    // into a scroller.
    if (!label->isTruncated())
        return addChild(std::move(label));

    // A list, because the theme gives that a scroll bar.
    auto& scroller = add<List>();
    scroller.setMaxHeight(maxHeight);
    scroller.setPadding(Padding::symmetric(0, GAP));
    // The limit moves to the scroller, and the label inside it may take its full height.
    label->setMaxHeight(std::numeric_limits<double>::infinity());
    return scroller.addChild(std::move(label));
}

} // namespace fretzel
