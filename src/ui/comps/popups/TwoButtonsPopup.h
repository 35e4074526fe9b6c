#pragma once

#include "ui/comps/popups/OneButtonPopup.h"

namespace fretzel {

/// A message with a choice. Each way out hides it and then calls back; callbacks may be empty.
class TwoButtonsPopup : public OneButtonPopup {
public:
    /// Empty texts stand for the general Close text on the left and the OK text on the right.
    explicit TwoButtonsPopup(std::string msg, std::string leftButtonText = {},
                             std::string rightButtonText = {}, const OwnerRef& owner = OwnerRef::forever(),
                             Callback leftButtonCallback = {}, Callback rightButtonCallback = {},
                             Callback closeButtonCallback = {}, double sizeFact = DEFAULT_SIZE_FACT,
                             double widthHeightRatio = 1);
};

} // namespace fretzel
