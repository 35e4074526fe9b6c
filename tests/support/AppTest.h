#pragma once

#include "context/AppContext.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>

namespace fretzel::test {

/// The application, logged in, with a blank screen in the market's place.
class AppTest : public testing::Test {
protected:
    explicit AppTest(AppSetup setup = {}) : app(std::move(setup)) { app.startOffScreen(); }

    [[nodiscard]] static IAppAssets& assets() { return *AppContext::appAssets(); }

    /// Loads an atlas, without leaving the screen.
    void hold(AtlasFamily family) {
        assets().createAtlas(family, owner, {});
        app.settle();
    }

    TestApp app;
    TestStage& stage = app.stage;
    Owner owner;
};

/// The same on each of the devices; instantiate it with `FRETZEL_ON_BOTH_DEVICES`.
class AppOnDeviceTest : public AppTest, public testing::WithParamInterface<ScreenInfo> {
protected:
    AppOnDeviceTest() : AppTest({.device = GetParam()}) {}

    [[nodiscard]] static bool isSmall() { return GetParam().width == SMALL_DEVICE.width; }
    void screenshot(const std::string& name) { stage.screenshot(name + (isSmall() ? "-small" : "-tablet")); }
};

#define FRETZEL_ON_BOTH_DEVICES(Suite)                                                                       \
    INSTANTIATE_TEST_SUITE_P(On, Suite, testing::Values(TABLET, SMALL_DEVICE),                               \
                             [](const auto& test) { return test.index == 0 ? "Tablet" : "SmallDevice"; })

} // namespace fretzel::test
