#pragma once

#include "platform/controls/Container.h"
#include "platform/display/TextFormat.h"
#include "ui/comps/popups/FZPopupManager.h"

namespace fretzel {

/// A white popup with a teal line around it and a close button over its top left corner.
/// `add` puts children into the content area, and `width` and `height` are that area's, inside the frame.
class AbstractPopup : public AbstractGeneralPopup {
public:
    static constexpr double DEFAULT_SIZE_FACT = 0.6;
    /// Finds the close button with `childByName`.
    static constexpr char CLOSE_BUTTON_NAME[] = "close";

    /// For plain centred texts.
    [[nodiscard]] static TextFormat blackFont();

    /// The outer height.
    [[nodiscard]] double preRenderHeight() const { return outerSize().height; }

protected:
    /// The popup is `sizeFact` of the stage wide. With a `widthHeightRatio` of 1 it is also `sizeFact` of the
    /// stage high; with any other it is that ratio of its own width high.
    explicit AbstractPopup(double sizeFact = DEFAULT_SIZE_FACT, double widthHeightRatio = 1,
                           bool addCloseButton = true);

    /// Lay out what `add` adds, centred both ways. The layout is returned so that its gap can be set.
    Layout& attachVerticalLayout();
    Layout& attachHorizontalLayout();

    /// Runs after the close button has hidden the popup.
    virtual void closeButtonAction() {}

    Container& childHost() override { return _mainContainer; }
    void arrange() override { _mainContainer.setSize(width(), height()); }

    Container& _mainContainer;

private:
    /// Draws the frame, and answers the content area inside it.
    Container& buildFrame();
    void buildCloseButton();
    Layout& attachLayout(const Layout& layout);
};

} // namespace fretzel
