/*
 * Drives the real HTTP client against small servers on the loopback address. A test sets the raw
 * bytes a server answers with, sends a request through the fixture, which spins the event loop
 * until the response is there, and then compares the response with the request bytes the server
 * recorded. The servers work in that same event loop, so nothing is served unless a test spins it.
 * Cookies and certificates live in a temporary folder, which lets a client be replaced by a new
 * one that finds the files of the last.
 */
#include "platform/runtime/desktop/DesktopHttp.h"

#include "platform/runtime/TemporaryFolder.h"
#include "support/EventLoop.h"

#include <QFile>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>

#include <gmock/gmock.h>

namespace fretzel::test {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

// Every line in `headers` has to bring its own line end, because the blank line that closes the
// head is added right behind them. The length is taken from the body, so cutting the result short
// gives a transfer that ends too early.
std::string reply(const std::string& status, const std::string& body = "", const std::string& headers = "") {
    return "HTTP/1.1 " + status + "\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n" + headers + "\r\n" + body;
}

// The body differs from the usual "hello", so a test can tell a redirect that was followed from
// one that was handed over as the answer.
std::string redirectTo(const std::string& url) {
    return reply("302 Found", "moved", "Location: " + url + "\r\n");
}

/// Sends `answer`, byte for byte, to every request.
class RawServer {
public:
    /// Speaks plain HTTP.
    RawServer() : RawServer(std::make_unique<QTcpServer>(), "http") {}

    /// Speaks HTTPS, with a new certificate for 127.0.0.1 that it leaves in `certificate`.
    explicit RawServer(const std::filesystem::path& certificate)
        : RawServer(secureServer(certificate), "https") {}

    // Another `host` reaches the same socket under another name, which matters for cookies and for
    // certificates, since both are tied to the host.
    [[nodiscard]] std::string url(const std::string& path = "/",
                                  const std::string& host = "127.0.0.1") const {
        return _scheme + "://" + host + ':' + std::to_string(_server->serverPort()) + path;
    }

    std::string answer = reply("200 OK", "hello");
    // When false, the connection stays open after the answer, so a client waiting for more bytes
    // sees silence instead of a closed connection.
    bool hangsUp = true;
    std::vector<std::string> requests;
    /// The one that brought the last request; the client may hold spare ones.
    QTcpSocket* connection = nullptr;

private:
    RawServer(std::unique_ptr<QTcpServer> server, std::string scheme)
        : _server(std::move(server)), _scheme(std::move(scheme)) {
        // No port is given, so the system picks a free one and several servers can run side by
        // side.
        _server->listen(QHostAddress::LocalHost);
        // Qt sends this signal once a connection is in the queue, and for TLS that is after the
        // handshake. A client that rejects the certificate therefore leaves no entry in
        // `requests`.
        QObject::connect(_server.get(), &QTcpServer::pendingConnectionAvailable, [this] {
            // The socket is a child of the server and lives no longer than it does.
            QTcpSocket* socket = _server->nextPendingConnection();
            QObject::connect(socket, &QIODevice::readyRead, [this, socket] { serve(*socket); });
        });
    }

    // Makes a self-signed certificate with the openssl command, so the same file can serve the
    // client as its authority. The address stands in the alternative name and the subject is just
    // "test", so "localhost" does not match it. Being static, it can run before the delegated
    // constructor has built the object.
    static std::unique_ptr<QTcpServer> secureServer(const std::filesystem::path& certificate) {
        QFile key(certificate.parent_path() / "key.pem");
        QProcess openssl;
        // The fixed arguments hold no blanks and can be split at them; the paths are appended
        // afterwards, so a blank in a path does no harm.
        openssl.start("openssl", QString("req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes "
                                         "-subj /CN=test -addext subjectAltName=IP:127.0.0.1")
                                         .split(' ')
                                     << "-keyout" << key.fileName() << "-out" << certificate.c_str());
        EXPECT_TRUE(openssl.waitForFinished() && key.open(QIODevice::ReadOnly));
        auto tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificateChain(QSslCertificate::fromPath(certificate.c_str()));
        tls.setPrivateKey(QSslKey(&key, QSsl::Ec));
        // Keeps the server from asking the client for a certificate of its own.
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        auto server = std::make_unique<QSslServer>();
        server->setSslConfiguration(tls);
        return server;
    }

    // Runs whenever bytes arrive and answers once the request is whole. Peeking leaves an
    // unfinished request in the buffer, so the next call sees it again from its start.
    void serve(QTcpSocket& socket) {
        const auto request = socket.peek(socket.bytesAvailable()).toStdString();
        const auto headEnd = request.find("\r\n\r\n");
        const std::string lengthHeader = "Content-Length:";
        // Without this header `find` gives `npos`, which is not below `headEnd`, and the request
        // counts as having no body. With it, a head that ends at 100 and a body of 7 bytes need
        // 100 + 4 + 7 = 111 bytes, the 4 being the blank line that ends the head.
        const auto length = request.find(lengthHeader);
        if (headEnd == std::string::npos ||
            (length < headEnd &&
             request.size() < headEnd + 4 + std::stoul(request.substr(length + lengthHeader.size()))))
            return;
        requests.push_back(socket.readAll().toStdString());
        connection = &socket;
        socket.write(QByteArray::fromStdString(answer));
        // Qt closes the connection after the bytes still waiting have been written, so the answer
        // is not cut off.
        if (hangsUp)
            socket.disconnectFromHost();
    }

    std::unique_ptr<QTcpServer> _server;
    std::string _scheme;
};

// Holds one client, one plain server and the folder for their files. The members are built in the
// order they are declared: `certificate` needs `folder`, so it has to stay below it.
class DesktopHttpTest : public testing::Test, public Owner {
protected:
    // Sends one request and spins the loop until its answer is in. Progress starts afresh with
    // each call, so a test sees the reports of its last request.
    HttpResponse send(HttpRequest request) {
        std::optional<HttpResponse> response;
        // Ends with this function, so that a late callback does not reach the local variables
        // captured below.
        const Owner call;
        progress.clear();
        http->send(
            std::move(request), call, [&](HttpResponse answer) { response = std::move(answer); },
            [&](LoadProgress report) { progress.push_back(report); });
        EXPECT_FALSE(response) << "Answered from inside the call";
        EXPECT_TRUE(spinUntil([&] { return response.has_value(); }));
        // Status -1 stands for an answer that did not come in time; the expectation above has then
        // already failed.
        return response.value_or(HttpResponse{-1});
    }

    HttpResponse get(const std::string& url) { return send(HttpRequest::get(url)); }

    // Destroys the old client before building the new one, as between two runs of the program:
    // what the new one knows has to come from its settings and files.
    void restart(const DesktopHttp::Settings& settings) { http.emplace(settings); }

    const TemporaryFolder folder;
    const std::filesystem::path certificate = folder.path() / "certificate.pem";
    RawServer server;
    std::optional<DesktopHttp> http{DesktopHttp::Settings()};
    std::vector<LoadProgress> progress;
};

TEST_F(DesktopHttpTest, QueriesFormsAndUploadsArriveIntact) {
    EXPECT_EQ(get(server.url("/a?q=" + Url::encode("1+1=&# é") + '&')).text(), "hello");
    // The encoded signs must not be encoded twice or decoded on the way, while the bare `&` at the
    // end stays as it is. The é travels as its two UTF-8 bytes.
    EXPECT_THAT(server.requests.back(), testing::StartsWith("GET /a?q=1%2B1%3D%26%23%20%C3%A9& "));
    ASSERT_FALSE(progress.empty());
    // The last report covers the five bytes of "hello".
    EXPECT_EQ(progress.back().bytesLoaded, 5);
    EXPECT_EQ(progress.back().bytesTotal, 5);

    send(HttpRequest::post(server.url(), {{"e mail", "a+b@c"}, {"empty", ""}}));
    EXPECT_THAT(server.requests.back(), HasSubstr("application/x-www-form-urlencoded"));
    // In a form a blank becomes %20 rather than a plus sign, a real plus becomes %2B, and an empty
    // value keeps its name and equals sign.
    EXPECT_THAT(server.requests.back(), testing::EndsWith("\r\n\r\ne%20mail=a%2Bb%40c&empty="));

    // The length is spelled out because the picture holds a zero byte; without it the string would
    // end after six bytes.
    const std::string picture("\x89PNG\r\n\0\xFF", 8);
    send(HttpRequest::multipart(server.url(), {"field", "me.png", toBytes(picture)}));
    EXPECT_THAT(server.requests.back(), HasSubstr("multipart/form-data; boundary="));
    EXPECT_THAT(server.requests.back(), HasSubstr(R"(name="field"; filename="me.png")"));
    EXPECT_THAT(server.requests.back(), HasSubstr("\r\n\r\n" + picture + "\r\n--"));
}

TEST_F(DesktopHttpTest, ErrorStatusesAreAnswersAndBrokenTransfersAreNot) {
    // A server that refuses has still answered: its status and text come through, but its body is
    // not reported as progress.
    for (const int status : {400, 401, 403, 404, 429, 500, 503}) {
        server.answer = reply(std::to_string(status) + " No", "why");
        const auto response = get(server.url());
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.text(), "why") << status;
        EXPECT_TRUE(progress.empty()) << status;
    }
    const std::string whole = reply("200 OK", "a long answer");
    // Three bytes fewer than announced, a connection closed without a word, and a redirect that
    // leads back to itself without end.
    for (const auto& broken : {whole.substr(0, whole.size() - 3), std::string(), redirectTo(server.url())}) {
        server.answer = broken;
        EXPECT_TRUE(get(server.url()).isTransportFailure()) << broken;
    }
}

TEST_F(DesktopHttpTest, OnlyWebAddressesAreFetchedEvenAfterARedirect) {
    // Local files, built-in resources, inline data and an empty address fail without a server
    // being involved.
    for (const char* url : {"file:///etc/passwd", "/etc/passwd", "qrc:/languages/en_us.xml", "data:,x", ""})
        EXPECT_TRUE(get(url).isTransportFailure()) << url;
    server.answer = redirectTo("file:///etc/passwd");
    EXPECT_TRUE(get(server.url()).isTransportFailure());
}

// After 302 and 303 the client goes on with a GET that carries no form; after 307 it repeats the
// POST with its body.
TEST_F(DesktopHttpTest, ARedirectSendsAFormAgainOnlyWhenItsStatusAsksForThat) {
    RawServer target;
    for (const auto& [status, method] :
         {std::pair{"302 Found", "GET"}, {"303 See Other", "GET"}, {"307 Temporary Redirect", "POST"}}) {
        const std::string withoutScheme = target.url("/next?a=%26").substr(std::strlen("http:"));
        server.answer = reply(status, "", "Location: " + withoutScheme + "\r\n");
        EXPECT_EQ(send(HttpRequest::post(server.url(), {{"score", "9"}})).text(), "hello") << status;
        EXPECT_THAT(target.requests.back(), testing::StartsWith(method + std::string(" /next?a=%26 ")));
        EXPECT_EQ(target.requests.back().ends_with("score=9"), method == std::string("POST")) << status;
    }
}

TEST_F(DesktopHttpTest, HttpsNeedsATrustedCertificateForTheRightHostAndNeverStepsDown) {
    RawServer secure(certificate);
    // The self-signed certificate is unknown to a client with default settings.
    EXPECT_TRUE(get(secure.url()).isTransportFailure());
    restart({.caFile = certificate});
    EXPECT_TRUE(get(secure.url("/", "localhost")).isTransportFailure());
    EXPECT_TRUE(secure.requests.empty());

    // A redirect from HTTP up to HTTPS is followed; the opposite direction below has to fail
    // before the plain server hears of it.
    server.answer = redirectTo(secure.url());
    EXPECT_EQ(get(server.url()).text(), "hello");

    // The step above left a request here, which would spoil the check for emptiness.
    server.requests.clear();
    secure.answer = redirectTo(server.url());
    EXPECT_TRUE(get(secure.url()).isTransportFailure());
    EXPECT_TRUE(server.requests.empty());
}

TEST_F(DesktopHttpTest, AStalledTransferFails) {
    restart({.stallTimeout = 50ms});
    // Otherwise the closed connection would end the transfer, and the timeout would go untested.
    server.hangsUp = false;
    // One answer does not begin at all, the other stops after 4 of its 100 bytes.
    for (const char* beginning : {"", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nsome"}) {
        server.answer = beginning;
        EXPECT_TRUE(get(server.url()).isTransportFailure());
    }
}

// Cancelling treats the two kinds of request differently: a form already handed over still reaches
// the server, while a download is dropped. In both cases the owner's callbacks stay silent.
TEST_F(DesktopHttpTest, AnEndedOwnerHearsNothingItsDownloadStopsAndItsPostStillArrives) {
    const auto unheard = [](const auto&) { ADD_FAILURE() << "The owner had ended"; };
    http->send(HttpRequest::post(server.url(), {{"score", "9"}}), this, unheard, unheard);
    cancelAll();
    ASSERT_TRUE(spinUntil([&] { return server.requests.size() == 1; }));

    server.answer = "";
    server.hangsUp = false;
    http->send(HttpRequest::get(server.url()), this, unheard, unheard);
    // Waits until the server has the request, so that the cancellation meets a download under way.
    ASSERT_TRUE(spinUntil([&] { return server.requests.size() == 2; }));
    cancelAll();
    server.connection->write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nsome");
    // The server keeps its end open and the answer is incomplete, so the closing has to come from
    // the client.
    EXPECT_TRUE(spinUntil([&] { return server.connection->state() == QAbstractSocket::UnconnectedState; }));
}

TEST_F(DesktopHttpTest, CookiesLastAcrossRunsPrivatelyAndGoOnlyWhereTheyBelong) {
    // The three servers share a host and differ in port. Cookies belong to a host whatever the
    // port, so one set here can also go to the others.
    RawServer secure(certificate);
    RawServer elsewhere;
    const DesktopHttp::Settings settings{.cookieFile = folder.path() / "cookies", .caFile = certificate};
    // Starts a new client on the same cookie file, asks for `/api` and returns the request as the
    // server received it.
    const auto requestOfNextRun = [&](RawServer& target, const std::string& host = "127.0.0.1") {
        restart(settings);
        get(target.url("/api", host));
        return target.requests.back();
    };
    restart(settings);
    // Four cookies for four rules: `session` may go over HTTPS alone, `remember` goes everywhere
    // on this host, `narrow` does not fit the path `/api`, and `foreign` names a host other than
    // the sender and is refused.
    secure.answer = reply("200 OK", "",
                          "Set-Cookie: session=1; Secure; HttpOnly\r\nSet-Cookie: remember=2; Max-Age=999\r\n"
                          "Set-Cookie: narrow=3; Path=/other\r\nSet-Cookie: foreign=4; Domain=localhost\r\n");
    get(secure.url());
    // Later answers must not set the cookies again, or the file would not be what is tested.
    secure.answer = reply("200 OK");

    using enum std::filesystem::perms;
    // Readable and writable by the owner and closed to everyone else, since the file holds
    // sessions.
    EXPECT_EQ(std::filesystem::status(settings.cookieFile).permissions(), owner_read | owner_write);
    // The line end in the expected text shows that neither `narrow` nor `foreign` follows.
    // `session` has no lifetime of its own and still outlasts the run.
    EXPECT_THAT(requestOfNextRun(secure), HasSubstr("Cookie: session=1; remember=2\r\n"));
    EXPECT_THAT(requestOfNextRun(server), HasSubstr("Cookie: remember=2\r\n"));
    EXPECT_THAT(requestOfNextRun(server, "localhost"), Not(HasSubstr("Cookie")));

    server.answer = redirectTo(elsewhere.url("/", "localhost"));
    EXPECT_THAT(requestOfNextRun(server), HasSubstr("Cookie"));
    EXPECT_THAT(elsewhere.requests, testing::ElementsAre(Not(HasSubstr("Cookie"))));

    // A lifetime of zero deletes the cookie, and the next run must not find it in the file either.
    secure.answer = reply("200 OK", "", "Set-Cookie: remember=; Max-Age=0\r\n");
    get(secure.url());
    EXPECT_THAT(requestOfNextRun(secure), HasSubstr("Cookie: session=1\r\n"));
    http->clearCookies(secure.url());
    EXPECT_THAT(requestOfNextRun(secure), Not(HasSubstr("Cookie")));
}

} // namespace
} // namespace fretzel::test
