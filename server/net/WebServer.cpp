#include "net/WebServer.h"

#include "Text.h"
#include "api/Refusal.h"

#include <httplib.h>

#include <stdexcept>

namespace fretzel::server {
namespace {

using httplib::Request;
using httplib::Response;

constexpr const char* HOST = "127.0.0.1";
constexpr std::string_view COOKIE_PREFIX = "fretzel_session=";
constexpr std::size_t LARGEST_BODY = 512 * 1024;
/// An open connection holds a thread even while it is idle, and a client opens several.
constexpr std::size_t THREAD_COUNT = 32;
constexpr std::size_t REQUESTS_PER_CONNECTION = 1000;
constexpr int HTTP_BAD_REQUEST = 400;
constexpr int HTTP_NOT_FOUND = 404;
constexpr int HTTP_SERVER_ERROR = 500;

void send(Response& response, const nlohmann::json& answer) {
    response.set_header("Cache-Control", "no-store");
    response.set_content(answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                         "application/json");
}

/// Runs before a body is read. The library limits only one that is plain and announces its length, and would
/// take in any other whole, even for a path that it has no route for.
httplib::Server::HandlerResponse screen(const Request& request, Response& response) {
    // Answers go out whole. The library would cut one up after its request has taken effect, and copy a
    // file once for each range. The request is its own variable, and no constant.
    auto& whole = const_cast<Request&>(request);
    whole.ranges.clear();
    whole.headers.erase("Range");

    const bool isLimited = request.has_header("Content-Length") && !request.has_header("Content-Encoding") &&
                           !request.has_header("Transfer-Encoding");
    if (isLimited || request.method == "GET" || request.method == "HEAD")
        return httplib::Server::HandlerResponse::Unhandled;
    response.status = HTTP_BAD_REQUEST;
    return httplib::Server::HandlerResponse::Handled;
}

void configure(httplib::Server& server) {
    server.new_task_queue = [] { return new httplib::ThreadPool(THREAD_COUNT); };
    server.set_tcp_nodelay(true);
    server.set_keep_alive_max_count(REQUESTS_PER_CONNECTION);
    server.set_payload_max_length(LARGEST_BODY);
    server.set_pre_routing_handler(screen);
    // The library's default, SO_REUSEPORT, would let a second server share a port that is taken.
    server.set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    server.set_error_handler([](const Request&, Response& response) {
        const char* code = response.status == HTTP_NOT_FOUND      ? error::NOT_FOUND
                           : response.status >= HTTP_SERVER_ERROR ? error::SERVER_ERROR
                                                                  : error::BAD_REQUEST;
        if (response.body.empty())
            send(response, Refusal(code).answer);
    });
}

std::string takePort(httplib::Server& server, int port) {
    configure(server);
    const int taken = port == 0 ? server.bind_to_any_port(HOST) : server.bind_to_port(HOST, port) ? port : -1;
    if (taken < 0)
        throw std::runtime_error("cannot listen on port " + std::to_string(port) +
                                 ": it is taken or not allowed. Is another fretzel-server running?");
    return HOST + (":" + std::to_string(taken));
}

std::string sessionCookie(const Request& request) {
    std::istringstream cookies(request.get_header_value("Cookie"));
    for (std::string pair; std::getline(cookies, pair, ';');)
        if (const std::string cookie = trimmed(pair); cookie.starts_with(COOKIE_PREFIX))
            return cookie.substr(COOKIE_PREFIX.size());
    return {};
}

void setSessionCookie(Response& response, const std::string& session) {
    const auto life = session.empty() ? 0 : Accounts::SESSION_LIFE.count();
    response.set_header("Set-Cookie", std::string(COOKIE_PREFIX) + session + "; Path=/; Max-Age=" +
                                          std::to_string(life) + "; Secure; HttpOnly; SameSite=Strict");
}

/// The fields of a form or of an upload. The library's own reading would refuse a form above 8 KiB, such
/// as a long support mail.
std::optional<httplib::Params> readBody(const Request& request, const httplib::ContentReader& reader) {
    httplib::Params fields;
    std::string form;
    std::string* target = &form;
    const auto append = [&](const char* data, std::size_t length) {
        target->append(data, length);
        return true;
    };
    const auto beginPart = [&](const httplib::MultipartFormData& part) {
        target = &fields.emplace(part.name, "")->second;
        return true;
    };
    if (!(request.is_multipart_form_data() ? reader(beginPart, append) : reader(append)))
        return std::nullopt;
    httplib::detail::parse_query_text(form, fields);
    return fields;
}

void serve(Api& api, const Api::Route& route, const Request& request, const httplib::Params& fields,
           Response& response) {
    const std::string session = sessionCookie(request);
    Exchange exchange{.fields = {fields.begin(), fields.end()}, .session = session};
    if (request.matches.size() > 1)
        exchange.fields["id"] = request.matches[1];
    send(response, api.answer(route, exchange));
    if (exchange.session != session)
        setSessionCookie(response, exchange.session);
}

void addRoute(httplib::Server& server, Api& api, const Api::Route& route) {
    if (route.method == Api::Method::Get) {
        server.Get(route.path, [&](const Request& request, Response& response) {
            serve(api, route, request, request.params, response);
        });
        return;
    }
    server.Post(route.path,
                [&](const Request& request, Response& response, const httplib::ContentReader& reader) {
                    if (const auto fields = readBody(request, reader))
                        return serve(api, route, request, *fields, response);
                    response.set_header("Connection", "close");
                    send(response, Refusal(error::BAD_REQUEST).answer);
                });
}

void mount(httplib::Server& server, const std::filesystem::path& contentFolder, const std::string& name) {
    const auto folder = contentFolder / name / "";
    if (!server.set_mount_point("/" + name + "/", folder.string()))
        throw std::runtime_error(folder.string() + " is missing");
}

} // namespace

WebServer::WebServer(const Certificate& certificate, int port, int mediaPort)
    : _secure(std::make_unique<httplib::SSLServer>(certificate.file.c_str(), certificate.keyFile.c_str())),
      _media(std::make_unique<httplib::Server>()) {
    if (!_secure->is_valid())
        throw std::runtime_error(certificate.file.string() + " cannot be used; delete it to get a new one");
    _addresses = {takePort(*_secure, port), takePort(*_media, mediaPort)};
}

WebServer::~WebServer() = default;

void WebServer::start(Api& api, const std::filesystem::path& contentFolder) {
    for (const Api::Route& route : Api::routes())
        addRoute(*_secure, api, route);
    _secure->Get(R"(/avatars/([0-9a-f]{64})\.png)", [&api](const Request& request, Response& response) {
        if (const auto png = api.avatar(request.matches[1]))
            response.set_content(*png, "image/png");
        else
            response.status = HTTP_NOT_FOUND;
    });
    mount(*_secure, contentFolder, "pictures");
    mount(*_secure, contentFolder, "appAssets");
    mount(*_media, contentFolder, "mp3");

    for (httplib::Server* server : {_secure.get(), _media.get()})
        std::thread([server] { server->listen_after_bind(); }).detach();
}

} // namespace fretzel::server
