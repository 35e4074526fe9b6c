#include "Text.h"
#include "net/WebServer.h"

#include <sys/stat.h>

#include <csignal>
#include <iostream>

using namespace fretzel::server;
namespace fs = std::filesystem;

namespace {

constexpr const char* USAGE = "usage: fretzel-server --data DIR [--port 18443] [--media-port 18080]\n"
                              "A port of 0 stands for any free one.\n";

struct Options {
    fs::path data;
    int port = 18443;
    int mediaPort = 18080;
};

std::optional<Options> readOptions(const std::vector<std::string>& arguments) {
    if (arguments.size() % 2 != 0)
        return std::nullopt;
    Options options;
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string& name = arguments[i];
        const auto port = wholeNumber(arguments[i + 1], 0, 65535);
        if (name == "--data")
            options.data = arguments[i + 1];
        else if (name == "--port" && port)
            options.port = *port;
        else if (name == "--media-port" && port)
            options.mediaPort = *port;
        else
            return std::nullopt;
    }
    return options.data.empty() ? std::nullopt : std::optional(options);
}

fs::path contentFolder() {
    return fs::canonical("/proc/self/exe").parent_path().parent_path() / "share" / "fretzel-server";
}

[[noreturn]] void serve(const Options& options) {
    // Blocked before any thread starts, so that only `sigwait` below sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // The key, the accounts and the mail are for this user's eyes only.
    umask(S_IRWXG | S_IRWXO);
    fs::create_directories(options.data);

    const Catalogue catalogue(contentFolder());
    WebServer web(Certificate::in(options.data), options.port, options.mediaPort);
    Api api(catalogue, options.data, web.addresses());
    web.start(api, contentFolder());
    std::cout << "fretzel-server ready: https://" << web.addresses().api << " http://"
              << web.addresses().media << std::endl;

    int received = 0;
    sigwait(&stopSignals, &received);
    // Whatever was acknowledged is on the disk already. An orderly stop would only wait for idle clients.
    std::_Exit(EXIT_SUCCESS);
}

} // namespace

int main(int argc, char** argv) {
    const auto options = readOptions({argv + 1, argv + argc});
    if (!options) {
        std::cerr << USAGE;
        return 2;
    }
    try {
        serve(*options);
    } catch (const std::exception& failure) {
        std::cerr << "fretzel-server: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
