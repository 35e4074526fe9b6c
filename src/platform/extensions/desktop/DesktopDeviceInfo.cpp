/*
 * Reads two small files and passes on their trimmed text through the clock, provided at least one
 * of them says something.
 */
#include "platform/extensions/desktop/DesktopDeviceInfo.h"

#include "platform/runtime/Files.h"
#include "platform/runtime/Text.h"

namespace fretzel {

void DesktopDeviceInfo::parse(OwnerRef owner, std::function<void(const DeviceProperties&)> onParsed) {
    const DeviceProperties properties{read("sys_vendor"), read("product_name")};
    if (!properties.manufacturer.empty() || !properties.model.empty())
        _clock.post(std::move(owner), [properties, onParsed = std::move(onParsed)] { onParsed(properties); });
}

std::string DesktopDeviceInfo::read(const char* property) const {
    // A file that cannot be read counts as empty text.
    return Text::trim(asText(Files::read(_folder / property).value_or(Bytes())));
}

} // namespace fretzel
