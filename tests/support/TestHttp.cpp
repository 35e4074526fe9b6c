/*
 * Records requests and decides who answers them. `send` stores the request first, then hands it to
 * the newest matching route through the clock, else to the fallback client, else leaves it for the
 * test to answer. Whichever answers, the response goes through `SentRequest::respond`, which
 * allows one answer and drops it when the requester has ended.
 */
#include "support/TestHttp.h"

#include <algorithm>
#include <stdexcept>

namespace fretzel::test {
namespace {

// The predicate keeps only a view, so the text behind `part` must outlive it. An empty part
// matches every address.
auto addressContains(std::string_view part) {
    return [part](const HttpRequest& request) { return request.url.find(part) != std::string::npos; };
}

} // namespace

SentRequest::SentRequest(HttpRequest request, OwnerRef owner, IHttp::ResponseHandler onResponse,
                         IHttp::ProgressHandler onProgress)
    : HttpRequest(std::move(request)),
      _owner(std::move(owner)),
      _onResponse(std::move(onResponse)),
      _onProgress(std::move(onProgress)) {}

std::string SentRequest::path() const {
    const auto address = url.substr(0, url.find('?'));
    const auto host = address.find("://");
    const auto start = host == std::string::npos ? 0 : address.find('/', host + 3);
    return start == std::string::npos ? "" : address.substr(start);
}

std::optional<std::string> SentRequest::parameter(std::string_view name) const {
    const auto query = url.find('?');
    auto fields = Url::decodeForm(query == std::string::npos ? "" : url.substr(query + 1));
    // Form fields go after those of the query, so the query's value wins when both have the name.
    fields.insert(fields.end(), form.begin(), form.end());
    for (const auto& [key, value] : fields)
        if (key == name)
            return value;
    return std::nullopt;
}

void SentRequest::progress(std::int64_t bytesLoaded, std::int64_t bytesTotal) {
    if (_onProgress && _owner.alive())
        _onProgress({bytesLoaded, bytesTotal});
}

void SentRequest::respond(HttpResponse response) {
    // Marked before the handler runs, so the handler already sees the request as answered.
    if (std::exchange(_isAnswered, true))
        throw std::logic_error("Answered twice: " + url);
    _onProgress = nullptr;
    if (const auto onResponse = std::exchange(_onResponse, nullptr); onResponse && _owner.alive())
        onResponse(std::move(response));
}

void TestHttp::send(HttpRequest request, OwnerRef owner, ResponseHandler onResponse,
                    ProgressHandler onProgress) {
    // The callbacks below keep this reference, which later additions to the end of a deque leave
    // valid. `owner` is copied because the fallback may still need it.
    auto& sent =
        _requests.emplace_back(std::move(request), owner, std::move(onResponse), std::move(onProgress));
    const auto found =
        std::ranges::find_if(_routes, [&](const auto& route) { return addressContains(route.first)(sent); });
    // Posted under this client's own owner, so the route runs even if the requester has ended by
    // then.
    if (found != _routes.end())
        _clock.post(_owner, [&sent, &route = found->second] { route(sent); });
    else if (_fallback)
        _fallback->send(
            sent, std::move(owner), [&sent](HttpResponse response) { sent.respond(std::move(response)); },
            [&sent](LoadProgress progress) { sent.progress(progress.bytesLoaded, progress.bytesTotal); });
}

void TestHttp::clearCookies(const std::string& url) {
    clearedCookies.push_back(url);
    if (_fallback)
        _fallback->clearCookies(url);
}

void TestHttp::route(std::string urlPart, Route route) {
    _routes.emplace_front(std::move(urlPart), std::move(route));
}

void TestHttp::serve(std::string urlPart, std::string_view body, int status) {
    route(std::move(urlPart),
          [body = std::string(body), status](SentRequest& request) { request.answer(body, status); });
}

SentRequest& TestHttp::last(std::string_view urlPart) {
    const auto found = std::find_if(_requests.rbegin(), _requests.rend(), addressContains(urlPart));
    if (found == _requests.rend())
        throw std::logic_error("No request was sent to \"" + std::string(urlPart) + '"');
    return *found;
}

int TestHttp::count(std::string_view urlPart) const {
    return static_cast<int>(std::ranges::count_if(_requests, addressContains(urlPart)));
}

} // namespace fretzel::test
