/*
 * Keeps a control's style names and enabled state, and works out its natural size as the padded
 * content, raised to the least size on each side.
 */
#include "platform/controls/Control.h"

namespace fretzel {

void Control::addStyleName(std::string_view name) {
    if (!name.empty())
        _styleNames.emplace_back(name);
}

void Control::setEnabled(bool enabled) {
    if (enabled == _enabled)
        return;
    change(_enabled, enabled);
    enabledChanged();
}

Size Control::measure() const {
    const Size padded = _padding.around(measureContent());
    return {std::max(padded.width, _minSize.width), std::max(padded.height, _minSize.height)};
}

} // namespace fretzel
