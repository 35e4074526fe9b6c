/*
 * Turns calls with JSON parameters into HTTP requests and each response into one JSON value for
 * the callback. The JSON and text calls differ only in how the request is built and which body
 * reader they pass; both go through `exchange`, which brackets the request with the busy hooks,
 * and `answerOf`, which picks the reader by the response's outcome. Picture downloads bypass that
 * path and the hooks. The hooks are the only state shared between requests.
 */
#include "http/HttpCaller.h"

#include "platform/runtime/Bitmap.h"
#include "platform/runtime/Runtime.h"
#include "utils/JsonUtil.h"

namespace fretzel {
namespace {

// The defaults do nothing, so requests may run before any handler is set.
struct BusyHooks {
    std::function<void(const LoaderParams&)> start = [](const LoaderParams&) {};
    std::function<void()> end = [] {};
};

BusyHooks& busyHooks() {
    static BusyHooks hooks;
    return hooks;
}

// Null `params` have no items and give an empty list. A value that `toText` has no text for, such
// as a nested one, goes as its JSON dump.
FormFields toFields(const Json& params) {
    FormFields fields;
    for (const auto& [name, value] : params.items())
        fields.emplace_back(name, JsonUtil::toText(value).value_or(JsonUtil::dump(value)));
    return fields;
}

/// The server takes a "?" even before an empty query, and a "&" after every pair.
HttpRequest queryRequest(const std::string& url, const Json& params) {
    // With `a` = 1 and `b` = 2 the url ends in "?a=1&b=2&"; with no parameters it ends in "?".
    const std::string query = Url::encodeForm(toFields(params));
    return HttpRequest::get(url + '?' + query + (query.empty() ? "" : "&"));
}

/// Makes the callback's argument of a successful answer's body.
using BodyReader = Json (*)(std::string_view body);

// Valid JSON that is no object, such as a list, counts as unreadable too, so callers can look up
// keys without checking the type.
Json readObject(std::string_view body) {
    auto parsed = JsonUtil::parse(body);
    return parsed && parsed->is_object() ? std::move(*parsed)
                                         : ServerAnswer::failure(ServerAnswer::UNREADABLE);
}

// The body is wrapped, not parsed: "12" arrives as a text, not a number. A failure is an object,
// so the value's type tells the two apart.
Json readText(std::string_view body) {
    return body;
}

/// Behind an error status only the server's own refusal is believed: the body may as well be a proxy's.
Json readRefusal(std::string_view body) {
    auto parsed = JsonUtil::parse(body);
    return parsed && ServerAnswer::isFailure(*parsed) ? std::move(*parsed)
                                                      : ServerAnswer::failure(ServerAnswer::IO_ERROR);
}

Json answerOf(const HttpResponse& response, BodyReader readBody) {
    // This comes first because without an answer there is neither a status nor a body to judge.
    if (response.isTransportFailure())
        return ServerAnswer::failure(ServerAnswer::IO_ERROR);
    return response.isSuccess() ? readBody(response.text()) : readRefusal(response.text());
}

void exchange(HttpRequest request, BodyReader readBody, AnswerCallback callback, bool showLoading,
              const LoaderParams& loaderParams) {
    if (showLoading)
        busyHooks().start(loaderParams);
    // Not in the caller's name: the overlay must go even when nobody is left to hear the answer.
    Runtime::http().send(
        std::move(request), OwnerRef::forever(),
        [readBody, showLoading, callback = std::move(callback)](const HttpResponse& response) {
            // The end hook runs before the callback, so if the callback starts another request,
            // that one's start hook is not undone by this end.
            if (showLoading)
                busyHooks().end();
            // Called without a check for empty, so callers must pass what `guard` returned.
            callback(answerOf(response, readBody));
        });
}

} // namespace

void HttpCaller::setHttpStartHandler(OwnerRef owner, std::function<void(const LoaderParams&)> handler) {
    busyHooks().start = owner.guard(std::move(handler));
}

void HttpCaller::setHttpEndHandler(OwnerRef owner, std::function<void()> handler) {
    busyHooks().end = owner.guard(std::move(handler));
}

void HttpCaller::doJSONGet(const std::string& url, const Json& params, OwnerRef owner,
                           AnswerCallback callback, bool showLoading,
                           const LoaderParams& loaderParams) const {
    exchange(queryRequest(url, params), readObject, owner.guard(std::move(callback)), showLoading,
             loaderParams);
}

void HttpCaller::doPost(const std::string& url, const Json& params, OwnerRef owner, AnswerCallback callback,
                        bool showLoading, const LoaderParams& loaderParams) const {
    exchange(HttpRequest::post(url, toFields(params)), readObject, owner.guard(std::move(callback)),
             showLoading, loaderParams);
}

void HttpCaller::doGet(const std::string& url, const Json& params, OwnerRef owner, AnswerCallback callback,
                       bool showLoading, const LoaderParams& loaderParams) const {
    exchange(queryRequest(url, params), readText, owner.guard(std::move(callback)), showLoading,
             loaderParams);
}

void HttpCaller::doGetBitmap(const std::string& url, OwnerRef owner, std::function<void(Bitmap)> callback,
                             std::function<void()> onFailure) const {
    // `owner` is copied, not moved: the `guard` calls in the same argument list need it, and their
    // order is unspecified.
    Runtime::http().send(HttpRequest::get(url), owner,
                         [callback = owner.guard(std::move(callback)),
                          onFailure = owner.guard(std::move(onFailure))](const HttpResponse& response) {
                             auto picture =
                                 response.isSuccess() ? Bitmap::decode(response.body) : std::nullopt;
                             if (picture)
                                 callback(std::move(*picture));
                             else
                                 onFailure();
                         });
}

} // namespace fretzel
