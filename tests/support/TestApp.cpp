/*
 * Drives the whole application from a test. The constructor prepares the stored settings and the
 * account, `launch` makes the platform entry from the screen table, and `settle` lets the clock
 * run on past loads and slides. Each screen's factory looks at `_blankScreens` when it is called,
 * which lets the first screen be blank and later ones real.
 */
#include "support/TestApp.h"

#include "context/AppContext.h"
#include "context/IPresenter.h"
#include "ui/comps/BusyControl.h"
#include "ui/comps/popups/AbstractPopup.h"
#include "utils/LocalStorage.h"

#include <gtest/gtest.h>

namespace fretzel::test {
namespace {

class BlankScreen final : public AppScreen {};

std::unique_ptr<AppScreen> makeBlankScreen() {
    return std::make_unique<BlankScreen>();
}

constexpr Milliseconds SETTLE_TIME = ScreenNavigator::SLIDE_TIME + Milliseconds(50);

} // namespace

AppSetup AppSetup::withOnly(std::string_view id) const {
    AppSetup setup = *this;
    for (ScreenEntry& entry : setup.screens)
        if (entry.id != id)
            entry.make = makeBlankScreen;
    return setup;
}

AppSetup AppSetup::without(std::string_view id) const {
    AppSetup setup = *this;
    std::ranges::find(setup.screens, id, &ScreenEntry::id)->make = makeBlankScreen;
    return setup;
}

TestApp::TestApp(AppSetup setup)
    : runtime(setup.device), backend(runtime), stage(runtime), _screens(std::move(setup.screens)) {
    runtime.storeFolder = setup.storeFolder;
    LocalStorage::setLocale(setup.locale);
    LocalStorage::setPlayerHand(setup.leftHanded);
    // A first run is told by the missing mark alone. LoggedOut gets the mark but no session;
    // LoggedIn gets the mark, a session on the server and a stored login that the server accepts.
    if (setup.account != AppSetup::Account::FirstRun)
        LocalStorage::markSawPreWelcome();
    if (setup.account == AppSetup::Account::LoggedIn) {
        backend.hasSession = true;
        LocalStorage::setLoginRegular({TestBackend::EMAIL, TestBackend::PASSWORD});
    }
    for (ScreenEntry& entry : _screens)
        entry.make = [this, make = entry.make] { return _blankScreens ? makeBlankScreen() : make(); };
}

void TestApp::launch() {
    _entry.emplace(_screens);
}

void TestApp::awaitSplash() {
    constexpr int MAX_FRAMES = 600;
    // The existence of the busy control is the sign that the splash is over. After 600 frames
    // without it the loop ends without failing the test.
    for (int frame = 0; frame < MAX_FRAMES && !AppContext::busyControl(); ++frame)
        runtime.clock().advanceFrames();
}

void TestApp::start() {
    launch();
    awaitSplash();
    settle();
}

void TestApp::startOffScreen() {
    _blankScreens = true;
    start();
    _blankScreens = false;
    AppContext::presenter().postLoad();
}

void TestApp::goTo(NavigationEvent event, NavigationData data) {
    navigator().navigate(event, data);
    settle();
}

void TestApp::settle() {
    stage.advance(SETTLE_TIME.count());
}

AppNavigator& TestApp::navigator() {
    return *stage->descendants<AppNavigator>().at(0);
}

std::optional<std::string> TestApp::busyText() const {
    const BusyControl* overlay = AppContext::busyControl();
    // The overlay can exist without being on the stage, and then counts as not up.
    return overlay && overlay->isOnStage() ? std::optional(overlay->text()) : std::nullopt;
}

void TestApp::closePopup() {
    const auto* popup = stage.find<AbstractPopup>();
    const DisplayObject* button = popup ? popup->childByName(AbstractPopup::CLOSE_BUTTON_NAME) : nullptr;
    // A failed ASSERT_NE returns from this function only: the tap is skipped, but the test's next
    // statements still run.
    ASSERT_NE(button, nullptr) << "No popup with a close button is up";
    stage.tap(*button);
}

} // namespace fretzel::test
