/*
 * Fetches a sound over HTTP and passes the body of a successful response to `open`. The response
 * handler holds a bare `this`, so the speaker must outlive the request.
 */
#include "platform/runtime/ISpeaker.h"

#include "platform/runtime/Runtime.h"

namespace fretzel {

void ISpeaker::load(std::string url, OwnerRef owner, std::function<void(SoundPtr)> onLoaded,
                    IHttp::ProgressHandler onProgress) {
    auto onResponse = [this, onLoaded = std::move(onLoaded)](HttpResponse response) {
        onLoaded(response.isSuccess() ? open(std::move(response.body)) : nullptr);
    };
    Runtime::http().send(HttpRequest::get(std::move(url)), std::move(owner), std::move(onResponse),
                         std::move(onProgress));
}

} // namespace fretzel
