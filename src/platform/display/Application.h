#pragma once

#include <memory>
#include <string>

class QApplication;

namespace fretzel {

/// The event loop. It must be made before the devices and the stage, and outlive them.
class Application {
public:
    /// `name` names the application's folders and its entry in the keychain.
    Application(int& argc, char** argv, const std::string& name);
    ~Application();

    /// Handles events until the window is closed or the application exits, and answers the exit code.
    int run();

private:
    std::unique_ptr<QApplication> _application;
};

} // namespace fretzel
