/*
 * Runs the server as a child process and talks to it through its command line, its output and its
 * data folder. Starting blocks until the server prints a line with its two ports, which are kept
 * for the addresses and for later restarts. Tests then connect a runtime, and may kill, restart or
 * terminate the process.
 */
#include "support/LocalServer.h"

#include "context/AppContext.h"
#include "context/BuildSettings.h"
#include "platform/runtime/Files.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>

#include <sys/prctl.h>

#include <csignal>

namespace fretzel::test {
namespace {

constexpr int PATIENCE_MS = static_cast<int>(Milliseconds(PATIENCE).count());

} // namespace

LocalServer::LocalServer(int port) : _process(std::make_unique<QProcess>()), _port(port) {
    // A test that crashes or is timed out must not leave its server behind.
    _process->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    // Puts the error output into the same stream, so that a failed start can show its message in
    // the exception.
    _process->setProcessChannelMode(QProcess::MergedChannels);
    start();
}

LocalServer::~LocalServer() {
    kill();
}

void LocalServer::start() {
    _process->start(QCoreApplication::applicationDirPath() + "/fretzel-server",
                    {"--data", dataFolder().c_str(), "--port", QString::number(_port), "--media-port",
                     QString::number(_mediaPort)});
    // Also ends when the server exits or stays silent too long. The line may then be empty, which
    // fails the match below.
    while (!_process->canReadLine() && _process->waitForReadyRead(PATIENCE_MS)) {
    }
    const QString line = _process->readLine();
    const auto ready = QRegularExpression(R"(ready: https://\S+:(\d+) http://\S+:(\d+))").match(line);
    if (!ready.hasMatch()) {
        kill();
        throw std::runtime_error("the server did not start: " + line.toStdString());
    }
    // Replaces a requested port 0 by the one in use, so that a restart asks for the same ports.
    _port = ready.captured(1).toInt();
    _mediaPort = ready.captured(2).toInt();
}

void LocalServer::kill() {
    _process->kill();
    // Waits for the process to be gone, since a restart needs its ports and folder again.
    _process->waitForFinished(PATIENCE_MS);
}

void LocalServer::connect(TestRuntime& runtime) const {
    BuildSettings settings = AppContext::settings();
    settings.serverName = settings.assetsServerName = address();
    AppContext::setSettings(settings);
    runtime.useRealHttp(certificate());
}

void LocalServer::killAndRestart() {
    kill();
    start();
}

bool LocalServer::terminate() {
    _process->terminate();
    // A process that dies of the signal itself counts as a crash exit, so the server has to handle
    // it and return 0.
    return _process->waitForFinished(PATIENCE_MS) && _process->exitStatus() == QProcess::NormalExit &&
           _process->exitCode() == 0;
}

std::vector<std::string> LocalServer::mail() const {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder() / "outbox"))
        files.push_back(entry.path());
    // The directory iterator gives files in no particular order.
    std::ranges::sort(files);
    std::vector<std::string> messages;
    for (const auto& file : files)
        messages.emplace_back(asText(Files::read(file).value()));
    return messages;
}

} // namespace fretzel::test
