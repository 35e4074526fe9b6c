#pragma once

#include "AppNavigator.h"
#include "http/LoaderParams.h"
#include "ui/comps/BusyControl.h"

namespace fretzel {

class FretzelApp;
class FretzelButtonTheme;

/// The root of the screens. It finishes the start-up behind the splash, logs in by itself, and then holds the
/// navigator and the one global busy overlay. Lower layers reach the overlay as `AppContext::presenter()`.
class Main final : public Sprite {
public:
    Main(FretzelApp& app, ScreenTable screens);
    ~Main() override;

    /// Covers the current screen with the busy overlay, showing `text`. Nothing is counted: the first
    /// `postLoad`, or the end of a request that shows loading, removes it.
    static void preLoad(const std::string& text);
    static void postLoad();

protected:
    void disposed() override;

private:
    void start(FretzelApp& app, ScreenTable screens);
    void installBusyOverlay();
    void showOverlay(const LoaderParams& look);
    void hideOverlay();
    void startOnline(AppNavigator& navigator);

    /// Null until the overlay exists.
    static inline Main* _instance = nullptr;

    BusyControl* _overlay = nullptr;
    /// Owns the overlay while that is not shown.
    std::unique_ptr<DisplayObject> _hiddenOverlay;
    std::unique_ptr<FretzelButtonTheme> _theme;
};

} // namespace fretzel
