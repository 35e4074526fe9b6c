/*
 * Gathers the desktop's services in one object and hands them out by reference or pointer, so they
 * live as long as it does. Most are built with it; the microphone and the stores come into being
 * on first request. The order of the members matters, since some hold references to the clock and
 * the audio thread.
 */
#include "platform/extensions/desktop/AbsentServices.h"
#include "platform/extensions/desktop/DesktopDeviceInfo.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/desktop/DesktopClock.h"
#include "platform/runtime/desktop/DesktopHttp.h"
#include "platform/runtime/desktop/DesktopMicrophone.h"
#include "platform/runtime/desktop/DesktopPicturePicker.h"
#include "platform/runtime/desktop/DesktopSpeaker.h"
#include "platform/runtime/desktop/DesktopSystem.h"
#include "platform/runtime/desktop/FileStore.h"
#include "platform/runtime/desktop/KeychainStore.h"

#include <QDir>
#include <QStandardPaths>

namespace fretzel {
namespace {

/// Where the user's files lie: "fretzel" in XDG_DATA_HOME.
std::filesystem::path dataFolder() {
    // Where XDG_DATA_HOME is not set, this is ~/.local/share/fretzel.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filesystemPath() /
           "fretzel";
}

class DesktopDevices final : public Devices {
public:
    explicit DesktopDevices(ScreenInfo screen) : _system(screen) {}

    IClock& clock() override { return _clock; }
    // Null as long as no input device has been seen; each call until then looks again.
    Microphone* microphone() override {
        // Once handed out, the microphone stays: it picks the device up again when that comes back.
        if (!_microphone && DesktopMicrophone::isPresent())
            _microphone.emplace(_clock, _audioThread);
        return _microphone ? &*_microphone : nullptr;
    }
    ISpeaker& speaker() override { return _speaker; }
    IHttp& http() override { return _http; }
    // Opens a file once for each name, "settings" giving settings.json, so that all callers share
    // one set of values instead of overwriting each other's. The pointer stays good when more
    // stores are added, because the map holds them by unique_ptr.
    IKeyValueStore* openStore(const std::string& name) override {
        if (!_stores.contains(name))
            _stores[name] = FileStore::open(dataFolder() / (name + ".json"));
        return _stores[name].get();
    }
    ICredentialStore& credentials() override { return _credentials; }
    ISystem& system() override { return _system; }
    IPicturePicker& picturePicker() override { return _picturePicker; }
    ISocialNetwork& socialNetwork() override { return _socialNetwork; }
    IPushService& push() override { return _push; }
    IAnalyticsClient& analytics() override { return _analytics; }
    IDeviceInfo& deviceInfo() override { return _deviceInfo; }

private:
    // Comes first because later members take a reference to it. It is destroyed last, after the
    // audio thread whose streams read it.
    DesktopClock _clock;
    // Must stay above the audio thread: members are destroyed in reverse order, and the thread has
    // to end before the microphone does.
    std::optional<DesktopMicrophone> _microphone;
    AudioThread _audioThread;
    DesktopSpeaker _speaker{_clock, _audioThread};
    DesktopHttp _http{
        {.cookieFile = dataFolder() / "cookies", .caFile = qgetenv("FRETZEL_CA_FILE").toStdString()}};
    std::map<std::string, std::unique_ptr<FileStore>> _stores;
    KeychainStore _credentials;
    DesktopSystem _system;
    DesktopPicturePicker _picturePicker;
    AbsentSocialNetwork _socialNetwork{_clock};
    AbsentPushService _push;
    AbsentAnalytics _analytics;
    DesktopDeviceInfo _deviceInfo{_clock};
};

} // namespace

std::unique_ptr<Devices> installDesktopRuntime(ScreenInfo screen) {
    return std::make_unique<DesktopDevices>(screen);
}

} // namespace fretzel
