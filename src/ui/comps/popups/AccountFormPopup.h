#pragma once

#include "ui/comps/popups/AbstractOkPopup.h"

namespace fretzel {

class WatermarkInput;

/// A popup with a column of fields, which `action` checks and sends. It is hidden as soon as its request has
/// gone, so whatever handles the answer holds copies of all it needs.
class AccountFormPopup : public AbstractOkPopup {
protected:
    explicit AccountFormPopup(double gap = 10) { attachVerticalLayout().gap = gap; }

    /// Adds a field in which Enter does what OK does. The ratios are of the popup's inner size.
    WatermarkInput& addField(std::string_view hintKey, double widthRatio, double heightRatio);
    WatermarkInput& addEmailField(std::string_view hintKey, double widthRatio, double heightRatio);

    /// Tells the user why nothing was sent. The form stays as it is.
    void refuse(std::string_view messageKey);
    /// Answers whether mail can go to `address`, and refuses it when not.
    [[nodiscard]] bool checkAddress(std::string_view address);
};

} // namespace fretzel
