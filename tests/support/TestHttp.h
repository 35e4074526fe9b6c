#pragma once

#include "platform/runtime/IClock.h"
#include "platform/runtime/IHttp.h"

#include <deque>

namespace fretzel::test {

/// A request that was sent, with the means to answer it. The handlers run before these calls return.
class SentRequest : public HttpRequest {
public:
    SentRequest(HttpRequest request, OwnerRef owner, IHttp::ResponseHandler onResponse,
                IHttp::ProgressHandler onProgress);

    /// The address without its scheme, host and query: "/api/v2/course/category.json".
    [[nodiscard]] std::string path() const;
    /// The decoded value of a parameter of the query or the form.
    [[nodiscard]] std::optional<std::string> parameter(std::string_view name) const;

    [[nodiscard]] bool isAnswered() const { return _isAnswered; }
    /// Whether its owner ended before the answer.
    [[nodiscard]] bool isCancelled() const { return !_isAnswered && !_owner.alive(); }

    void progress(std::int64_t bytesLoaded, std::int64_t bytesTotal);
    void respond(HttpResponse response);
    void answer(std::string_view body, int status = 200) { respond({status, toBytes(body)}); }
    void answer(Bytes body) { respond({200, std::move(body)}); }
    /// Ends it with a transport failure.
    void fail() { respond({}); }

private:
    OwnerRef _owner;
    IHttp::ResponseHandler _onResponse;
    IHttp::ProgressHandler _onProgress;
    bool _isAnswered = false;
};

/// Records requests. One that no route serves waits until the test answers it.
class TestHttp final : public IHttp {
public:
    using Route = std::function<void(SentRequest&)>;

    explicit TestHttp(IClock& clock) : _clock(clock) {}

    void send(HttpRequest request, OwnerRef owner, ResponseHandler onResponse,
              ProgressHandler onProgress = {}) override;
    void clearCookies(const std::string& url) override;

    /// Hands each later request whose address contains `urlPart` to `route`, at the clock's next
    /// `runPending`. The newest matching route wins.
    void route(std::string urlPart, Route route);
    /// A route that always gives the same answer.
    void serve(std::string urlPart, std::string_view body, int status = 200);

    /// Drops every route; none may have a request waiting for it.
    void clearRoutes() { _routes.clear(); }
    /// Passes the requests that no route serves to another client.
    void forwardTo(std::unique_ptr<IHttp> client) { _fallback = std::move(client); }

    /// Every request so far, oldest first. References to them stay valid.
    [[nodiscard]] std::deque<SentRequest>& requests() { return _requests; }
    /// The newest request whose address contains `urlPart`. Throws, which fails the test, when there is none.
    [[nodiscard]] SentRequest& last(std::string_view urlPart = {});
    [[nodiscard]] int count(std::string_view urlPart = {}) const;

    /// The addresses that `clearCookies` was given.
    std::vector<std::string> clearedCookies;

private:
    IClock& _clock;
    std::deque<SentRequest> _requests;
    std::deque<std::pair<std::string, Route>> _routes;
    std::unique_ptr<IHttp> _fallback;
    Owner _owner;
};

} // namespace fretzel::test
