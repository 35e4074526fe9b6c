#pragma once

#include "AppNavigator.h"
#include "FretzelApp_Android.h"
#include "support/TestBackend.h"
#include "support/TestStage.h"

namespace fretzel::test {

inline constexpr ScreenInfo TABLET{1280, 800, 160};
inline constexpr ScreenInfo SMALL_DEVICE{960, 640, 326};

/// What a run finds on the device.
struct AppSetup {
    enum class Account { FirstRun, LoggedOut, LoggedIn };

    Account account = Account::LoggedIn;
    ScreenInfo device = TABLET;
    std::string locale = "en_us";
    bool leftHanded = false;
    ScreenTable screens = applicationScreens();
    /// Where the stores are files, as on the desktop; by default they are test stores.
    std::filesystem::path storeFolder;

    /// The same setup with blank screens in place of all but the one of `id`.
    [[nodiscard]] AppSetup withOnly(std::string_view id) const;
    /// The same setup with a blank screen in place of the one of `id`.
    [[nodiscard]] AppSetup without(std::string_view id) const;
};

/// The whole application on the hand-driven devices and the scripted server; one to a test. Nothing runs
/// before one of the `start` calls, so the backend and the devices can be prepared first.
///
///     TestApp app({.device = SMALL_DEVICE});
///     app.startOffScreen();
///     app.backend.openLesson(1);
///     app.goTo(NavigationEvent::NAV_PLAYER_SCREEN);
///     app.stage.tapText("...");
class TestApp {
public:
    explicit TestApp(AppSetup setup = {});

    /// Makes the platform entry and no more, so that the splash is up.
    void launch();
    /// Lets time pass until the splash has gone.
    void awaitSplash();
    /// Runs the start-up and the first road, until its screen is in place.
    void start();
    /// The same with a blank screen in place of the real one, and without the overlay: the theme, the atlas
    /// and the session are there, for a popup, a view or `goTo`.
    void startOffScreen();

    /// Takes a road whatever the current screen is, and settles. The results road needs a current lesson.
    void goTo(NavigationEvent event, NavigationData data = {});
    /// Lets the loads, the answers and one slide between screens come to their end.
    void settle();

    [[nodiscard]] AppNavigator& navigator();
    [[nodiscard]] std::string screenId() { return std::string(navigator().activeScreenId()); }
    /// The active screen. Throws, which fails the test, when there is none of that type.
    template <typename T = AppScreen>
    [[nodiscard]] T& screen() {
        auto* active = dynamic_cast<T*>(navigator().activeScreen());
        if (!active)
            throw std::logic_error("The active screen is \"" + screenId() + '"');
        return *active;
    }

    /// The text of the global busy overlay; none while that is not up.
    [[nodiscard]] std::optional<std::string> busyText() const;
    /// Taps the close button of the topmost popup.
    void closePopup();

    TestRuntime runtime;
    TestBackend backend;
    TestStage stage;

private:
    ScreenTable _screens;
    bool _blankScreens = false;
    std::optional<FretzelApp_Android> _entry;
};

} // namespace fretzel::test
