#pragma once

#include "platform/runtime/ISystem.h"

#include <QDBusPendingReply>

#include <optional>

namespace fretzel {

class DesktopSystem final : public ISystem {
public:
    explicit DesktopSystem(ScreenInfo screen) : _screen(screen) {}

    [[nodiscard]] ScreenInfo screen() const override { return _screen; }
    [[nodiscard]] std::string version() const override;
    void openUrl(const std::string& url) override;
    void setKeepAwake(bool keepAwake) override;
    void exit() override;

private:
    ScreenInfo _screen;
    /// The screen saver's ticket for holding it off. It lapses by itself when the process ends.
    std::optional<QDBusPendingReply<uint>> _inhibition;
};

} // namespace fretzel
