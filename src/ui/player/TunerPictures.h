#pragma once

#include "context/AppContext.h"
#include "ui/theme/IAppAssets.h"

namespace fretzel {

/// The pictures of the tuning views, which are there only while a tuner runs.
[[nodiscard]] inline const ITunerAssets& tunerPictures() {
    return AppContext::appAssets()->tunerAssets();
}

} // namespace fretzel
