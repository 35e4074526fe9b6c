#pragma once

#include "platform/runtime/TemporaryFolder.h"
#include "support/TestRuntime.h"

class QProcess;

namespace fretzel::test {

/// The real `fretzel-server`, on free ports and in a temporary folder, for as long as this object lives.
/// A test program that uses it needs `add_dependencies(... fretzel-server)`.
class LocalServer {
public:
    /// Returns when the server is ready. Throws, which fails the test, with the server's own message when it
    /// does not start.
    explicit LocalServer(int port = 0);
    ~LocalServer();

    /// Points the application here, through a real HTTP client that has no cookies yet.
    void connect(TestRuntime& runtime) const;

    /// Kills the server without warning and starts it again on the same folder and ports.
    void killAndRestart();
    /// Sends SIGTERM and tells whether the server then ended successfully.
    [[nodiscard]] bool terminate();

    [[nodiscard]] int port() const { return _port; }
    /// Without a slash at the end.
    [[nodiscard]] std::string address() const { return "https://127.0.0.1:" + std::to_string(_port); }
    [[nodiscard]] std::string mediaAddress() const {
        return "http://127.0.0.1:" + std::to_string(_mediaPort);
    }
    [[nodiscard]] std::filesystem::path dataFolder() const { return _folder.path() / "data"; }
    [[nodiscard]] std::filesystem::path certificate() const { return dataFolder() / "certificate.pem"; }

    /// The mail in the outbox, with its headers, in the order of the files' names.
    [[nodiscard]] std::vector<std::string> mail() const;

private:
    void start();
    void kill();

    TemporaryFolder _folder;
    std::unique_ptr<QProcess> _process;
    int _port;
    int _mediaPort = 0;
};

} // namespace fretzel::test
