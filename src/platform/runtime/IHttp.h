#pragma once

#include "platform/runtime/Bytes.h"
#include "platform/runtime/Owner.h"
#include "platform/runtime/Url.h"

#include <functional>
#include <optional>

namespace fretzel {

/// The file of a multipart upload.
struct HttpUpload {
    std::string fieldName;
    std::string fileName;
    Bytes content;
};

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    /// With its query, already encoded.
    std::string url;
    /// The body of a POST, not yet encoded.
    FormFields form;
    /// Makes a POST a multipart one, with this file in place of the form.
    std::optional<HttpUpload> upload;

    static HttpRequest get(std::string url) { return {Method::Get, std::move(url)}; }
    static HttpRequest post(std::string url, FormFields form) {
        return {Method::Post, std::move(url), std::move(form)};
    }
    static HttpRequest multipart(std::string url, HttpUpload file) {
        return {Method::Post, std::move(url), {}, std::move(file)};
    }
};

struct HttpResponse {
    /// The HTTP status; 0 when no whole answer came: no connection, a refused certificate or address, a
    /// broken or stalled transfer.
    int status = 0;
    Bytes body;

    [[nodiscard]] bool isTransportFailure() const { return status == 0; }
    [[nodiscard]] bool isSuccess() const { return status >= 200 && status < 300; }
    [[nodiscard]] std::string_view text() const { return asText(body); }
};

struct LoadProgress {
    std::int64_t bytesLoaded = 0;
    /// 0 when the server does not say.
    std::int64_t bytesTotal = 0;
};

/// The HTTP client. It speaks http and https only, verifies certificates, follows redirects (never from
/// https down to http), keeps cookies across runs and fails a transfer that makes no progress for 30 s.
class IHttp {
public:
    using ResponseHandler = std::function<void(HttpResponse)>;
    using ProgressHandler = std::function<void(LoadProgress)>;

    virtual ~IHttp() = default;

    /// Calls `onResponse` once, from the event loop, and before that `onProgress` as the body of a successful
    /// answer arrives. Either may be empty. To cancel, end the owner: a GET is then broken off, while a POST
    /// still runs to its end, unheard.
    virtual void send(HttpRequest request, OwnerRef owner, ResponseHandler onResponse,
                      ProgressHandler onProgress = {}) = 0;

    /// Forgets every cookie that would be sent to the host of `url`, on the disk too.
    virtual void clearCookies(const std::string& url) = 0;
};

} // namespace fretzel
