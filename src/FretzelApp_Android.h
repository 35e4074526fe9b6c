#pragma once

#include "FretzelApp.h"
#include "utils/PushSubscription.h"

namespace fretzel {

/// The platform entry: binds the device's services into `AppContext` and starts the application on the
/// stage. The application runs for as long as this object lives; the runtime and the stage must outlive it.
class FretzelApp_Android final : private Owner {
public:
    explicit FretzelApp_Android(ScreenTable screens = applicationScreens());
    ~FretzelApp_Android();

private:
    PushSubscription _push;
    Weak<FretzelApp> _app;
};

} // namespace fretzel
