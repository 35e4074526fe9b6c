/*
 * Fills the static `AppContext` with the Android services and then puts `FretzelApp` on the stage.
 * The application comes last, because building it also builds `Main`, which reads the dictionary
 * and the assets from the context at once. The destructor goes the other way: first the
 * application, then the services that it used.
 */
#include "FretzelApp_Android.h"

#include "authenticate/AndroidFacebook.h"
#include "authenticate/AuthenticationService.h"
#include "context/AppContext.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"
#include "ui/AndroidCamera.h"
#include "ui/comps/popups/ExitPopup.h"
#include "ui/theme/MobileAppAssets.h"

namespace fretzel {
namespace {

// Screens find their platform behaviour here by screen id. The welcome and market screens quit on
// the popup's `ok` alone; after another answer the application runs on.
void installNativeHooks() {
    const auto quitOnOk = [](const std::string& answer) {
        if (answer == ExitPopup::ok)
            Runtime::system().exit();
    };
    auto& hooks = AppContext::screenNativeBehaviourFunctionMap();
    hooks[ScreenId::WELCOME_SCREEN].onExitAnswer = quitOnOk;
    hooks[ScreenId::MARKET_SCREEN].onExitAnswer = quitOnOk;
    hooks[ScreenId::PLAYER_SCREEN].subscribeDeactivate = [](OwnerRef owner, std::function<void()> handler) {
        Stage::current().deactivated.connect(std::move(owner), std::move(handler));
    };
}

} // namespace

FretzelApp_Android::FretzelApp_Android(ScreenTable screens) {
    AppContext::setPlatform(Constants::PLATFORM_AND);
    const auto assets = std::make_shared<MobileAppAssets>();
    // One object serves as both the assets and the language files, so the context holds it twice
    // and the destructor has to clear both.
    AppContext::setAppAssets(assets);
    AppContext::setLanguageFiles(assets);
    Runtime::deviceInfo().parse(this, [](const DeviceProperties& device) {
        AppContext::setDevice(device.manufacturer + ' ' + device.model);
    });
    const FretzelApp::SplashPictures splash{assets->splashScreeng_bm(), assets->splashScreeng_fretzel_bm(),
                                            assets->splashScreeng_vellomar_bm(),
                                            assets->splashScreeng_progress_bm()};
    installNativeHooks();
    Runtime::system().setKeepAwake(true);
    AppContext::setAuthenticateService(
        std::make_shared<AuthenticationService>(std::make_unique<AndroidFacebook>()));
    AppContext::setCamera(std::make_shared<AndroidCamera>());
    // This refers to `_push` through `this`, so the destructor has to clear it before the members
    // go.
    AppContext::setSubscribePushNotification([this] { _push.subscribePushNotification(); });
    _app = Stage::current().add<FretzelApp>(splash, std::move(screens));
}

/// The context is static, so whatever of it uses a device or the stage has to go before they do.
FretzelApp_Android::~FretzelApp_Android() {
    // The stage owns the application and `_app` is only a weak handle, so it must be disposed of
    // by name. It goes while the context is still filled, and `Main::disposed` then takes out the
    // presenter and the busy control.
    _app.dispose();
    AppContext::setAudioPlayer(nullptr);
    AppContext::setPolyphonicProcessor(nullptr);
    AppContext::setSubscribePushNotification({});
    AppContext::setCamera(nullptr);
    AppContext::setAuthenticateService(nullptr);
    AppContext::setLanguageFiles(nullptr);
    AppContext::setAppAssets(nullptr);
}

} // namespace fretzel
