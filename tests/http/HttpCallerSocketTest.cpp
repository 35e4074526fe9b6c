/*
 * Runs HttpCaller over real loopback sockets against a peer that refuses, stalls, hangs up or
 * overstates its length, and checks that each request ends in one end event followed by one
 * answer. The peer has no thread of its own: the test's wait condition calls poll() each time it
 * is checked. The events of all cases pile up in one list, which is compared as a whole at the
 * end.
 */
#include "http/HttpCaller.h"
#include "support/TestRuntime.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

namespace fretzel::test {
namespace {

/// A peer on a free loopback port that does to every request what its behaviour says.
class RudePeer {
public:
    struct Behaviour {
        bool listens = true;
        std::string reply;
        bool hangsUp = true;
    };

    explicit RudePeer(Behaviour behaviour) : _behaviour(std::move(behaviour)) {
        // The port is left at zero, so bind() picks a free one and getsockname() writes it back
        // for the URL.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        auto* const raw = reinterpret_cast<sockaddr*>(&address);
        EXPECT_EQ(bind(_socket, raw, length), 0);
        EXPECT_EQ(getsockname(_socket, raw, &length), 0);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
        // A port that is bound but not listening refuses connections, and no other program can
        // take it meanwhile.
        if (_behaviour.listens)
            listen(_socket, 4);
    }
    RudePeer(const RudePeer&) = delete;
    RudePeer& operator=(const RudePeer&) = delete;
    ~RudePeer() {
        for (const int connection : _connections)
            close(connection);
        close(_socket);
    }

    /// Serves whatever has arrived, without blocking.
    void poll() {
        // An accepted socket does not inherit the non-blocking mode on Linux, so it is asked for
        // here; without it the read below could hang the test.
        if (const int connection = accept4(_socket, nullptr, nullptr, SOCK_NONBLOCK); connection >= 0)
            _connections.push_back(connection);
        std::array<char, 4096> request{};
        for (const int connection : _connections) {
            // Covers both a request that has not arrived yet and a client that has closed.
            if (read(connection, request.data(), request.size()) <= 0)
                continue;
            // Without MSG_NOSIGNAL, a client that has already gone would end the test process with
            // SIGPIPE.
            send(connection, _behaviour.reply.data(), _behaviour.reply.size(), MSG_NOSIGNAL);
            // Ends only the sending side; the descriptor stays open until the destructor closes
            // it.
            if (_behaviour.hangsUp)
                shutdown(connection, SHUT_WR);
        }
    }

    std::string url;

private:
    Behaviour _behaviour;
    int _socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    std::vector<int> _connections;
};

// The length is separate from the body so that it can lie: 500 for the 20 bytes of the success
// answer leaves the client waiting for 480 more.
std::string replyOf(const std::string& body, std::size_t claimedLength) {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(claimedLength) + "\r\n\r\n" + body;
}

TEST(HttpCallerSocketTest, EveryBrokenPeerEndsInTheEndHookAndOneAnswer) {
    const std::string success = R"({"status":"success"})";
    const struct {
        const char* name;
        RudePeer::Behaviour peer;
        const char* errorCode;
    } cases[] = {
        {"sound", {.reply = replyOf(success, success.size())}, ""},
        {"refuses", {.listens = false}, "ioError"},
        {"stalls", {.hangsUp = false}, "ioError"},
        {"stalls in the body", {.reply = replyOf(success, 500), .hangsUp = false}, "ioError"},
        {"hangs up", {}, "ioError"},
        {"cuts the body short", {.reply = replyOf(success, 500)}, "ioError"},
        {"sends no JSON", {.reply = replyOf("<html>", 6)}, "complete"},
    };

    TestRuntime runtime;
    const Owner owner;
    std::vector<std::string> events;
    std::vector<std::string> expected;
    HttpCaller::setHttpEndHandler(owner, [&] { events.emplace_back("end"); });
    for (const auto& [name, behaviour, errorCode] : cases) {
        // Only a stall gets a short time-out, which a busy machine could otherwise run into.
        runtime.useRealHttp({}, behaviour.hangsUp ? PATIENCE : Seconds(0.2));
        RudePeer peer(behaviour);
        const std::string label = std::string(name) + ": ";
        HttpCaller().doJSONGet(peer.url, nullptr, owner, [&events, label](const nlohmann::json& answer) {
            events.push_back(label + ServerAnswer::errorCode(answer));
        });
        // Two events are due per case, so the third case waits for a total of six.
        expected.insert(expected.end(), {"end", label + errorCode});
        ASSERT_TRUE(runtime.spinUntil([&] {
            peer.poll();
            return events.size() >= expected.size();
        })) << name;
    }
    EXPECT_EQ(events, expected);
}

} // namespace
} // namespace fretzel::test
