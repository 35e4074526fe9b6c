#pragma once

#include "platform/controls/Container.h"
#include "platform/controls/Slider.h"

namespace fretzel {

/// The content of the player's settings callout: the microphone gain and the playback volume.
class SettingsPane : public Container {
public:
    /// `w` by two rows, each a little less than `h` high.
    SettingsPane(double w, double h);

private:
    Slider& addRow(TexturePtr icon, Size size, std::unique_ptr<Slider> slider);
};

} // namespace fretzel
