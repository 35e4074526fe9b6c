#pragma once

#include "platform/runtime/Owner.h"

#include <functional>
#include <string>

namespace fretzel {

struct DeviceProperties {
    std::string manufacturer;
    std::string model;
};

/// Tells what device this is.
class IDeviceInfo {
public:
    virtual ~IDeviceInfo() = default;

    /// Calls `onParsed` from the event loop, at most once: never when the device does not say.
    virtual void parse(OwnerRef owner, std::function<void(const DeviceProperties&)> onParsed) = 0;
};

} // namespace fretzel
