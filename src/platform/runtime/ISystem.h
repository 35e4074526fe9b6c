#pragma once

#include <string>

namespace fretzel {

/// The screen that the application is laid out for. The default is the tablet that a desktop window stands
/// for.
struct ScreenInfo {
    int width = 1280;
    int height = 800;
    double dpi = 160;
};

/// The device and its operating system.
class ISystem {
public:
    virtual ~ISystem() = default;

    [[nodiscard]] virtual ScreenInfo screen() const = 0;

    /// The name and version of the system that the application runs on.
    [[nodiscard]] virtual std::string version() const = 0;

    /// Opens an address in another application. Addresses may come from a server, so only those of the web,
    /// of mail and of an application store are opened.
    virtual void openUrl(const std::string& url) = 0;

    /// While set, the screen neither dims nor sleeps.
    virtual void setKeepAwake(bool keepAwake) = 0;

    /// Ends the application once the current event has been handled.
    virtual void exit() = 0;

    /// Does nothing by default: only a browser's sandbox asks for cross-domain policies.
    virtual void loadPolicyFile(const std::string& /*url*/) {}
};

} // namespace fretzel
