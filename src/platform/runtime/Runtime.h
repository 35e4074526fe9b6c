#pragma once

#include "platform/extensions/IAnalyticsClient.h"
#include "platform/extensions/IDeviceInfo.h"
#include "platform/extensions/IPushService.h"
#include "platform/extensions/ISocialNetwork.h"
#include "platform/runtime/IClock.h"
#include "platform/runtime/ICredentialStore.h"
#include "platform/runtime/IHttp.h"
#include "platform/runtime/IKeyValueStore.h"
#include "platform/runtime/IPicturePicker.h"
#include "platform/runtime/ISpeaker.h"
#include "platform/runtime/ISystem.h"
#include "platform/runtime/Microphone.h"

namespace fretzel {

/// A whole set of devices. While one exists, `Runtime` gives access to it; there is one at a time.
class Devices {
public:
    Devices();
    virtual ~Devices();
    Devices(const Devices&) = delete;
    Devices& operator=(const Devices&) = delete;

    virtual IClock& clock() = 0;
    virtual Microphone* microphone() = 0;
    virtual ISpeaker& speaker() = 0;
    virtual IHttp& http() = 0;
    virtual IKeyValueStore* openStore(const std::string& name) = 0;
    virtual ICredentialStore& credentials() = 0;
    virtual ISystem& system() = 0;
    virtual IPicturePicker& picturePicker() = 0;
    virtual ISocialNetwork& socialNetwork() = 0;
    virtual IPushService& push() = 0;
    virtual IAnalyticsClient& analytics() = 0;
    virtual IDeviceInfo& deviceInfo() = 0;
};

/// The way to the installed devices, from the application's one thread.
class Runtime {
public:
    Runtime() = delete;

    [[nodiscard]] static bool isInstalled();

    static IClock& clock() { return devices().clock(); }
    /// The default microphone; null when there is none.
    static Microphone* microphone() { return devices().microphone(); }
    static ISpeaker& speaker() { return devices().speaker(); }
    static IHttp& http() { return devices().http(); }
    /// The store of that name, the same object each time; null when it cannot be opened.
    static IKeyValueStore* openStore(const std::string& name) { return devices().openStore(name); }
    static ICredentialStore& credentials() { return devices().credentials(); }
    static ISystem& system() { return devices().system(); }
    static IPicturePicker& picturePicker() { return devices().picturePicker(); }

    static ISocialNetwork& socialNetwork() { return devices().socialNetwork(); }
    static IPushService& push() { return devices().push(); }
    static IAnalyticsClient& analytics() { return devices().analytics(); }
    static IDeviceInfo& deviceInfo() { return devices().deviceInfo(); }

private:
    static Devices& devices();
};

/// Installs the real devices until the result goes; it must not outlive the `QApplication`. HTTPS trusts the
/// certificates in the file that FRETZEL_CA_FILE names, besides the system's authorities.
[[nodiscard]] std::unique_ptr<Devices> installDesktopRuntime(ScreenInfo screen = {});

} // namespace fretzel
