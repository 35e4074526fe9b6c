#include "platform/display/Application.h"

#include <QApplication>

#include <malloc.h>

namespace fretzel {
namespace {

void setUnlessSet(const char* variable, const char* value) {
    if (!qEnvironmentVariableIsSet(variable))
        qputenv(variable, value);
}

/// Left alone, glibc raises the size from which it maps a block by itself to that of the largest picture
/// freed so far. Later pictures then lie in the heap, which keeps their room for good.
void returnLargeBlocksToTheSystem() {
#ifdef __GLIBC__
    constexpr int LARGE_BLOCK = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
#endif
}

} // namespace

Application::Application(int& argc, char** argv, const std::string& name) {
    returnLargeBlocksToTheSystem();
    // Textures are shared between display objects and their nodes, so both must live on one thread.
    qputenv("QSG_RENDER_LOOP", "basic");
    // The clock paces the frames; Qt need not wait before it draws one.
    setUnlessSet("QT_QPA_UPDATE_IDLE_TIME", "0");
    // Text moves and fades over coloured ground, where sub-pixel smoothing leaves fringes.
    setUnlessSet("QSG_DISTANCEFIELD_ANTIALIASING", "gray");

    QApplication::setApplicationName(QString::fromStdString(name));
    _application = std::make_unique<QApplication>(argc, argv);
}

Application::~Application() = default;

int Application::run() {
    return QApplication::exec();
}

} // namespace fretzel
