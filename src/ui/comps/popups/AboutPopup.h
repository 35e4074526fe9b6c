#pragma once

#include "ui/comps/popups/SimpleMessagePopup.h"

namespace fretzel {

/// What the product is, and its version.
class AboutPopup : public SimpleMessagePopup {
public:
    AboutPopup();
};

} // namespace fretzel
