#pragma once

#include "api/Api.h"
#include "net/Certificate.h"

namespace httplib {
class Server;
}

namespace fretzel::server {

/// The two listeners on the loopback address: https for the API and the pictures, and plain http for the
/// backing tracks, which is how the application asks for them.
class WebServer {
public:
    /// Takes both ports, 0 standing for any free one. Throws `std::runtime_error` when it cannot.
    WebServer(const Certificate& certificate, int port, int mediaPort);
    ~WebServer();

    const Addresses& addresses() const { return _addresses; }

    /// Serves on other threads until the process ends; neither `api` nor this object may go before then.
    void start(Api& api, const std::filesystem::path& contentFolder);

private:
    std::unique_ptr<httplib::Server> _secure;
    std::unique_ptr<httplib::Server> _media;
    Addresses _addresses;
};

} // namespace fretzel::server
