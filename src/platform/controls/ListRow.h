#pragma once

#include "platform/controls/Button.h"

namespace fretzel {

/// The default row of a list: a button of a class of its own, so that themes can tell them apart.
class ListRow : public Button {
public:
    using Button::Button;
};

} // namespace fretzel
