#pragma once

#include "http/LoaderParams.h"
#include "http/ServerAnswer.h"
#include "platform/runtime/Owner.h"

#include <functional>
#include <string>

namespace fretzel {

class Bitmap;

/// One request to the server or for a picture: `AppContext::caller().doPost(...)`. The request does not need
/// the caller object to stay.
///
/// `params` is a JSON object, or null for none. A text goes as it is, a number in its shortest decimal form,
/// a flag as "true" or "false" and null as "null".
///
/// The callback may be empty. It is called once, from the event loop, unless its owner has ended; the request
/// itself runs to its end either way. With `showLoading` the start hook is called before the request goes and
/// the end hook when it has ended, before the callback.
class HttpCaller {
public:
    static void setHttpStartHandler(OwnerRef owner, std::function<void(const LoaderParams&)> handler);
    static void setHttpEndHandler(OwnerRef owner, std::function<void()> handler);

    /// GET with `params` in the query. The callback always gets a JSON object: the server's, or a failure
    /// with one of the codes of `ServerAnswer`.
    void doJSONGet(const std::string& url, const nlohmann::json& params, OwnerRef owner,
                   AnswerCallback callback, bool showLoading = true,
                   const LoaderParams& loaderParams = {}) const;

    /// POST of `params` as a form, answered like `doJSONGet`.
    void doPost(const std::string& url, const nlohmann::json& params, OwnerRef owner, AnswerCallback callback,
                bool showLoading = true, const LoaderParams& loaderParams = {}) const;

    /// GET with `params` in the query. The callback gets the body as a JSON text value, or a failure object.
    void doGet(const std::string& url, const nlohmann::json& params, OwnerRef owner, AnswerCallback callback,
               bool showLoading = true, const LoaderParams& loaderParams = {}) const;

    /// Downloads and decodes a picture, without the busy overlay. `onFailure` hears of a picture that did not
    /// arrive or is none.
    void doGetBitmap(const std::string& url, OwnerRef owner, std::function<void(Bitmap)> callback,
                     std::function<void()> onFailure = {}) const;
};

} // namespace fretzel
