/*
 * Loads the tuner's atlas into its own manager and writes the progress to the busy control, if one
 * was given.
 */
#include "ui/theme/MobileTunerAssets.h"

#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "ui/comps/BusyControl.h"
#include "ui/theme/Packaged.h"

namespace fretzel {
namespace {
constexpr char ATLAS[] = "tuner";
}

void MobileTunerAssets::load(OwnerRef owner, std::function<void()> callback, BusyControl* busyIndicator) {
    // Held weakly because the control may be destroyed during the load, so it is tested again at
    // each report.
    const auto busy = busyIndicator ? Weak(*busyIndicator) : Weak<BusyControl>();
    Packaged::loadAtlas(
        _manager, ATLAS,
        [this, busy, owner = std::move(owner), callback = std::move(callback)](double progress) {
            trace("Loading assets, progress:", progress);
            // A progress of 0.25 shows as 25%, and the final report clears the text.
            if (busy)
                busy->updateText(progress < 1 ? Format::number(progress * 100) + '%' : "");
            if (progress < 1)
                return;
            if (owner.alive())
                callback();
            else
                dispose(); // No tuner will come to do it.
        });
}

void MobileTunerAssets::dispose() {
    _manager.removeAtlas(ATLAS);
}

} // namespace fretzel
