#pragma once

#include "platform/extensions/IDeviceInfo.h"
#include "platform/runtime/IClock.h"

#include <filesystem>

namespace fretzel {

/// Reads the maker and model that the firmware gives to the kernel.
class DesktopDeviceInfo final : public IDeviceInfo {
public:
    explicit DesktopDeviceInfo(IClock& clock, std::filesystem::path folder = "/sys/class/dmi/id")
        : _clock(clock), _folder(std::move(folder)) {}

    void parse(OwnerRef owner, std::function<void(const DeviceProperties&)> onParsed) override;

private:
    [[nodiscard]] std::string read(const char* property) const;

    IClock& _clock;
    std::filesystem::path _folder;
};

} // namespace fretzel
