#pragma once

#include "ScreenTable.h"
#include "platform/controls/ScreenNavigator.h"
#include "ui/theme/IAppAssets.h"

namespace fretzel {

/// The roads between the screens: what each loads, drops and clears before its screen shows.
///
/// A road that waits is not called off by a later one. Each goes on when its own wait ends, and loads its
/// atlas again if the other has dropped it meanwhile.
class AppNavigator final : public ScreenNavigator {
public:
    explicit AppNavigator(ScreenTable screens);

    void navigate(NavigationEvent event, NavigationData data = {});

private:
    void welcomeRoad(NavigationData data);
    void loginRoad();
    void settingsRoad();
    void marketRoad(bool isLogin);
    void playerRoad();
    void resultsRoad();

    void logOut(bool forgetLogin);
    void fetchProfile();
    void enterMarket(bool isLogin);
    void enterPlayer();

    /// Runs `next` once the family is held: at once when it is.
    void withAtlas(AtlasFamily family, std::function<void()> next);
};

} // namespace fretzel
