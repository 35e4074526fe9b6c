#pragma once

#include "platform/controls/Container.h"

namespace fretzel {

/// A panel that slides up from the bottom of the stage and recommends headphones.
class HeadphonesNotice final : public Container {
public:
    HeadphonesNotice();

    /// Slides the panel away, and then disposes it.
    void hide();

private:
    bool _isShown = true;
};

} // namespace fretzel
