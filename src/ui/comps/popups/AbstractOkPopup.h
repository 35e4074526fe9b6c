#pragma once

#include "platform/controls/Button.h"
#include "ui/comps/popups/AbstractPopup.h"

namespace fretzel {

/// A popup with a middle area, into which `add` puts children, above a row of buttons that starts with OK.
class AbstractOkPopup : public AbstractPopup {
protected:
    /// Between the buttons of the row.
    static constexpr double GAP = 15;

    explicit AbstractOkPopup(double sizeFact = DEFAULT_SIZE_FACT, double widthHeightRatio = 1,
                             bool addCloseButton = true);

    /// What the OK button does; here it hides the popup.
    virtual void action();

    void setButtonText(std::string text) { _okButton.setLabel(std::move(text)); }
    void setButtonIcon(const Skin& icon, Button::IconPosition position = Button::IconPosition::Left) {
        _okButton.setIcon(icon, position);
    }

    /// Puts a button left of those in the row, and gives them all one size. `onTriggered` ends with the
    /// popup.
    Button& addButton(std::string label, std::function<void()> onTriggered);
    /// Sizes the buttons of the row after `addButton`.
    virtual void sizeButtons();

    /// Gives the middle area `fraction` of the inner height (0.8 at first), and the row the rest.
    void setMiddleFraction(double fraction);

    /// Adds a wrapped text, `widthRatio` of the inner width wide, that shrinks rather than outgrow the middle
    /// area, and scrolls when even that would not do.
    Label& addMessage(std::string text, const TextFormat& format, double widthRatio);

    Container& childHost() override { return _middleContainer; }

    Container& _middleContainer;
    Container& _buttonContainer;
    Button& _okButton;

private:
    Button& defaultOkButton();
};

} // namespace fretzel
