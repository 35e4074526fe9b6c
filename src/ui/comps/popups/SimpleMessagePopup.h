#pragma once

#include "ui/comps/popups/AbstractOkPopup.h"

namespace fretzel {

/// A message and a button that hides it.
class SimpleMessagePopup : public AbstractOkPopup {
public:
    /// An empty `buttonText` stands for the general OK text.
    explicit SimpleMessagePopup(std::string msg, std::string buttonText = {},
                                double sizeFact = DEFAULT_SIZE_FACT, double widthHeightRatio = 1,
                                bool addCloseButton = true);
};

} // namespace fretzel
