/*
 * Carries the start-up from the atlas load to the first screen. The constructor starts the load;
 * once it is done and the bar has glided to its end, `start` replaces the splash with the busy
 * overlay, makes the navigator and tries to log in, which decides between the market and the
 * welcome screen. Afterwards the presenter, the static calls and the HTTP handlers all work the
 * same overlay, which moves between the display tree and `_hiddenOverlay`.
 */
#include "Main.h"

#include "FretzelApp.h"
#include "authenticate/IAuthenticateService.h"
#include "context/AppContext.h"
#include "context/IPresenter.h"
#include "core/PolyphonicProcessor.h"
#include "dictionary/Dictionary.h"
#include "http/HttpCaller.h"
#include "model/User.h"
#include "platform/runtime/Runtime.h"
#include "ui/comps/popups/ErrorPopup.h"
#include "ui/comps/popups/OneButtonPopup.h"
#include "ui/theme/FretzelButtonTheme.h"
#include "utils/FZAnalytics.h"
#include "utils/LocalStorage.h"

namespace fretzel {
namespace {

// Keeps no state of its own. `preLoad` and `postLoad` go through the statics of `Main`, so they do
// nothing when there is no overlay.
class StagePresenter final : public IPresenter {
public:
    void showErrorPopup(const std::string& message) override { FZPopupManager::show<ErrorPopup>(message); }
    void showMessagePopup(const std::string& message) override {
        FZPopupManager::show<SimpleMessagePopup>(message);
    }
    void showOneButtonPopup(OwnerRef owner, OneButtonPrompt prompt) override {
        FZPopupManager::show<OneButtonPopup>(prompt.message, prompt.buttonText.value_or(""), owner,
                                             prompt.onButton, prompt.onClose, prompt.sizeFact,
                                             prompt.widthHeightRatio, prompt.addCloseButton);
    }
    void preLoad(const std::string& text) override { Main::preLoad(text); }
    void postLoad() override { Main::postLoad(); }
    void setBusyText(const std::string& text) override { AppContext::busyControl()->updateText(text); }
};

void registerSuperProperties() {
    FZAnalytics& analytics = AppContext::analytics();
    analytics.register_once({{"Platform", AppContext::platform()}});
    analytics.register_once({{"Device", AppContext::device()}});
    analytics.register_once({{"Version", AppContext::VERSION_NUMBER}});
}

void reportLogin(const User& user) {
    FZAnalytics& analytics = AppContext::analytics();
    analytics.identify(user.email());
    analytics.name_tag(user.email());
    analytics.track("Login", {{"platform", AppContext::platform()}});
}

} // namespace

Main::Main(FretzelApp& app, ScreenTable screens) {
    AppContext::setDictionary(Dictionary::locale());
    const auto onLoaded = [this, &app, screens = std::move(screens)] {
        // The last progress step starts a glide of 0.2 seconds, and waiting as long lets it finish
        // before `start` removes the splash. The closure is not mutable, so the inner one copies
        // the table.
        Runtime::clock().after(this, FretzelApp::BAR_GLIDE_TIME,
                               [this, &app, screens] { start(app, screens); });
    };
    AppContext::appAssets()->createGeneralAtlas(this, onLoaded, [&app](double p) { app.changeProgress(p); });
}

// Defaulted here because the header only declares `FretzelButtonTheme`, and deleting it through
// `unique_ptr` needs the full type.
Main::~Main() = default;

void Main::preLoad(const std::string& text) {
    if (_instance)
        _instance->showOverlay({text, Constants::SCREENS_OVERLAY_OPACITY});
}

void Main::postLoad() {
    if (_instance)
        _instance->hideOverlay();
}

// The context and `_instance` hold plain pointers to this object and its overlay, so they are
// cleared here before either can dangle.
void Main::disposed() {
    _instance = nullptr;
    AppContext::setPresenter(nullptr);
    AppContext::setBusyControl(nullptr);
    _theme.reset();
}

void Main::start(FretzelApp& app, ScreenTable screens) {
    LocalStorage::cleanCourses();
    AppContext::setPolyphonicProcessor(std::make_shared<PolyphonicProcessor>());
    registerSuperProperties();
    // `Main` lies beneath the splash, so the overlay installed next can be seen only once the
    // splash has gone.
    app.removeSplash();
    installBusyOverlay();
    Runtime::system().loadPolicyFile(AppContext::getAssetsServerName() + "/crossdomain.xml");
    _theme = std::make_unique<FretzelButtonTheme>(Stage::current());
    startOnline(add<AppNavigator>(std::move(screens)));
}

void Main::installBusyOverlay() {
    _overlay = &add<BusyControl>(&Stage::current());
    // Has to be set before the `preLoad` below, which does nothing without it.
    _instance = this;
    AppContext::setBusyControl(_overlay);
    AppContext::setPresenter(std::make_shared<StagePresenter>());
    preLoad(AppContext::getText(Dictionary::LBL_BUSY_CONTROL_WARMING_UP_TXT));
    HttpCaller::setHttpEndHandler(this, [this] { hideOverlay(); });
    HttpCaller::setHttpStartHandler(this, [this](const LoaderParams& look) { showOverlay(look); });
}

// A field left unset in `look` keeps what the overlay has now. A full `_hiddenOverlay` means that
// the overlay is off the tree: adding it back puts it on top and empties the pointer. Otherwise it
// is already shown and only comes to the front, above screens added since.
void Main::showOverlay(const LoaderParams& look) {
    if (look.text)
        _overlay->updateText(*look.text);
    if (look.opacity)
        _overlay->setOverlayOpacity(*look.opacity);
    if (_hiddenOverlay)
        addChild(std::move(_hiddenOverlay));
    else
        _overlay->bringToFront();
}

// May be called twice in a row: the second call finds the overlay already held and only resets it.
// The result of `removeChild` must be kept, as dropping it would destroy the overlay that
// `_overlay` and the context still point to.
void Main::hideOverlay() {
    if (!_hiddenOverlay)
        _hiddenOverlay = removeChild(*_overlay);
    _overlay->updateText("");
    _overlay->resetOverlaypacity();
}

void Main::startOnline(AppNavigator& navigator) {
    AppContext::setIsInternetConnected(true);
    // Cleared first, so that a user found in the callback was set after this point. Success
    // without a user still leads to the welcome screen.
    AppContext::setUser(nullptr);
    // The navigator is also the callback's owner, since the callback refers to it.
    AppContext::authenticateService()->authenticate(navigator, [&navigator](bool isAuthenticated) {
        if (const auto user = AppContext::user(); isAuthenticated && user) {
            reportLogin(*user);
            navigator.navigate(NavigationEvent::NAV_MARKET_SCREEN, {.isLogin = true});
        } else {
            navigator.navigate(NavigationEvent::NAV_WELCOME_SCREEN);
        }
    });
}

} // namespace fretzel
