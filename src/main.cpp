/*
 * Starts the desktop program: it sets up the runtime, shows a stage of the screen's size and
 * returns the result of the application's run.
 */
#include "FretzelApp_Android.h"
#include "platform/controls/ControlListing.h"
#include "platform/display/Application.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"
#include "ui/theme/Packaged.h"

int main(int argc, char** argv) {
    using namespace fretzel;

    Application application(argc, argv, "fretzel");
    // Comes before the stage, whose size is read through Runtime; the local keeps the result until
    // main returns.
    const auto devices = installDesktopRuntime();
    const ScreenInfo screen = Runtime::system().screen();
    Stage stage({static_cast<double>(screen.width), static_cast<double>(screen.height)}, "Fretzel");
    stage.setIcon(Packaged::embeddedPicture("pictures/icon.png"));
    stage.diagnosticKeyPressed.connect(stage, [&stage] { traceShownControls(stage); });

    const FretzelApp_Android entry;
    stage.show();
    return application.run();
}
