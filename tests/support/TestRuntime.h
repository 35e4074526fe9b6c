#pragma once

#include "platform/runtime/Runtime.h"
#include "support/EventLoop.h"
#include "support/ManualClock.h"
#include "support/TestExtensions.h"
#include "support/TestHttp.h"
#include "support/TestMicrophone.h"
#include "support/TestSpeaker.h"
#include "support/TestStores.h"
#include "support/TestSystem.h"

#include <filesystem>

namespace fretzel::test {

/// The hand-driven devices, installed for as long as this object lives.
class TestRuntime final : public Devices {
public:
    explicit TestRuntime(ScreenInfo screen = {}) { _system.screenInfo = screen; }

    ManualClock& clock() override { return _clock; }
    TestMicrophone* microphone() override { return hasMicrophone ? &_microphone : nullptr; }
    TestSpeaker& speaker() override { return _speaker; }
    TestHttp& http() override { return _http; }
    /// The test store of that name, or the file store when `storeFolder` is set.
    IKeyValueStore* openStore(const std::string& name) override;
    /// The test store of that name, whatever `openStore` hands out.
    TestStore& store(const std::string& name) { return _stores[name]; }
    TestCredentials& credentials() override { return _credentials; }
    TestSystem& system() override { return _system; }
    TestPicturePicker& picturePicker() override { return _picturePicker; }
    TestSocialNetwork& socialNetwork() override { return _socialNetwork; }
    TestPush& push() override { return _push; }
    TestAnalytics& analytics() override { return _analytics; }
    TestDeviceInfo& deviceInfo() override { return _deviceInfo; }

    /// Leaves in every store only what was flushed, as a new run would find it.
    void restartStores() {
        for (auto& [name, store] : _stores)
            store.restart();
    }

    /// Sends the requests that no route serves through the real client, which trusts the authority in
    /// `caFile` too and keeps its cookies in memory. They are still recorded; wait with `spinUntil`.
    void useRealHttp(const std::filesystem::path& caFile = {}, Seconds stallTimeout = PATIENCE);

    /// Runs the real event loop, and what is posted to the manual clock, until `condition` holds.
    [[nodiscard]] bool spinUntil(const std::function<bool()>& condition, Seconds timeout = PATIENCE) {
        return test::spinUntil(
            [&] {
                _clock.runPending();
                return condition();
            },
            timeout);
    }

    bool hasMicrophone = true;
    bool storesOpen = true;
    /// When set, the stores are files in this folder, opened as on the desktop.
    std::filesystem::path storeFolder;

private:
    ManualClock _clock;
    TestMicrophone _microphone;
    TestSpeaker _speaker{_clock};
    TestHttp _http{_clock};
    std::map<std::string, TestStore> _stores;
    std::map<std::string, std::unique_ptr<IKeyValueStore>> _fileStores;
    TestCredentials _credentials;
    TestSystem _system;
    TestPicturePicker _picturePicker;
    TestSocialNetwork _socialNetwork;
    TestPush _push;
    TestAnalytics _analytics;
    TestDeviceInfo _deviceInfo;
};

} // namespace fretzel::test
