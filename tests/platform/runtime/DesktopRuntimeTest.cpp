/*
 * Installs the real desktop devices in an empty temporary home and checks what they do when the
 * machine offers little. The environment has to be prepared before the installation, after which
 * the tests reach the devices through `Runtime`. Most results arrive later through the event loop,
 * so the tests spin it until a callback has left its mark. The file chooser is operated as a user
 * would, through its text field and its buttons' actions.
 */
#include "platform/extensions/desktop/DesktopDeviceInfo.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/TemporaryFolder.h"
#include "support/EventLoop.h"
#include "support/ScopedEnvironment.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>

#include <gmock/gmock.h>

namespace fretzel::test {
namespace {

/// The real devices in an empty home, with neither a keychain nor a sound server.
class DesktopRuntimeTest : public testing::Test, public Owner {
protected:
    DesktopRuntimeTest() {
        for (const char* variable : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
            environment.set(variable, home.path());
        environment.set("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
        environment.set("PULSE_SERVER", "unix:/nonexistent");
        devices = installDesktopRuntime();
    }

    // Members are destroyed from the last to the first: the devices go while their home still
    // exists, and the environment goes last.
    ScopedEnvironment environment;
    const TemporaryFolder home;
    std::unique_ptr<Devices> devices;
};

TEST_F(DesktopRuntimeTest, WithoutAKeychainPasswordsLastForTheRunAndStayOffTheDisk) {
    auto& credentials = Runtime::credentials();
    int failedJobs = 0;
    // Adds one for each diagnostic line that starts with this tag.
    traced().connect(this, [&](const std::string& line) { failedJobs += line.starts_with("[Keychain]"); });
    bool isLoaded = false;
    credentials.whenLoaded(this, [&] { isLoaded = true; });
    credentials.setPassword("ann", "open sesame");
    credentials.setPassword("bob", "other");
    credentials.removePassword("bob");
    // Waits until the keychain has been tried and has failed, so the passwords read below come
    // from memory.
    ASSERT_TRUE(spinUntil([&] { return isLoaded && failedJobs == 2; }));
    EXPECT_EQ(credentials.password("ann"), "open sesame");
    EXPECT_EQ(credentials.password("bob"), std::nullopt);

    Runtime::openStore("settings")->set("user", "ann");
    Runtime::openStore("settings")->flush();
    // Ends the devices first, so that anything they write on their way out is in the listing too.
    devices.reset();
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home.path()))
        if (entry.is_regular_file())
            files.push_back(entry.path().lexically_relative(home.path()));
    // The settings are the sole file; a password store written as a substitute would appear beside
    // them.
    EXPECT_THAT(files, testing::ElementsAre("fretzel/settings.json"));
}

TEST_F(DesktopRuntimeTest, WhatTheMachineLacksSaysSo) {
    EXPECT_EQ(Runtime::microphone(), nullptr);
    EXPECT_EQ(Runtime::push().registerDevice("1"), "");

    int code = 0;
    auto& network = Runtime::socialNetwork();
    network.loginFailed.connect(this, [&](const SocialError& error) { code = error.code; });
    network.login({"email"});
    // The failure must not be reported from inside `login`, but later from the event loop.
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(spinUntil([&] { return code == 9001; }));
}

TEST_F(DesktopRuntimeTest, DeviceInformationComesFromTheFirmware) {
    // The files end in a line break, which must not show up in the properties.
    Files::write(home.path() / "sys_vendor", toBytes("Maker\n"));
    Files::write(home.path() / "product_name", toBytes("Model 2\n"));
    std::string device;
    // The object is a temporary and gone before the loop spins, so a later answer must not depend
    // on it.
    DesktopDeviceInfo(Runtime::clock(), home.path()).parse(this, [&](const DeviceProperties& properties) {
        device = properties.manufacturer + '/' + properties.model;
    });
    EXPECT_TRUE(spinUntil([&] { return device == "Maker/Model 2"; }));
}

TEST_F(DesktopRuntimeTest, TheGalleryHandsOverTheChosenFileOrACancellation) {
    Files::write(home.path() / "é.png", toBytes("picture"));
    std::optional<PickedPicture> picked;
    // Forgets the last result, opens the chooser and returns it, or null when no dialog came up.
    // `browse` has to return while the dialog is still open, or the test could not operate it.
    const auto browse = [&]() -> QDialog* {
        picked.reset();
        Runtime::picturePicker().browse(this, [&](PickedPicture result) { picked = std::move(result); });
        return qobject_cast<QDialog*>(QApplication::activeModalWidget());
    };

    QDialog* chooser = browse();
    ASSERT_NE(chooser, nullptr);
    // Types the path as a user would; the é checks that names beyond ASCII survive the way through
    // the dialog.
    chooser->findChild<QLineEdit*>()->setText((home.path() / "é.png").c_str());
    chooser->accept();
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->outcome, PickedPicture::Outcome::Chosen);
    EXPECT_EQ(asText(picked->bytes), "picture");

    // Closing the window without a choice also has to give an answer, so that the caller does not
    // wait for ever.
    browse()->close();
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->outcome, PickedPicture::Outcome::Cancelled);
}

} // namespace
} // namespace fretzel::test
