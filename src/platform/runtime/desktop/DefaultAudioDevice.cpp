/*
 * Asks the PulseAudio server for the names of its default devices and picks the device whose id
 * matches. The query runs on a main loop of its own, which blocks the caller: the state callback
 * sends the request once the connection is ready, and its answer ends the loop.
 */
#include "platform/runtime/desktop/DefaultAudioDevice.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <memory>

namespace fretzel {
namespace {

struct ServerDefaults {
    QByteArray input;
    QByteArray output;
    bool isAnswered = false;
};

// Null `info` means that the request failed. That counts as an answer too, or `askServer` would go
// on waiting.
void takeServerInfo(pa_context* /*context*/, const pa_server_info* info, void* result) {
    *static_cast<ServerDefaults*>(result) = {info ? info->default_source_name : "",
                                             info ? info->default_sink_name : "", true};
}

void askWhenReady(pa_context* context, void* result) {
    if (pa_context_get_state(context) != PA_CONTEXT_READY)
        return;
    // Gives up just this reference; the request itself goes on.
    if (pa_operation* request = pa_context_get_server_info(context, takeServerInfo, result))
        pa_operation_unref(request);
}

/// Empty names when the server cannot be reached.
ServerDefaults askServer() {
    ServerDefaults defaults;
    const std::unique_ptr<pa_mainloop, void (*)(pa_mainloop*)> loop(pa_mainloop_new(), pa_mainloop_free);
    if (!loop)
        return defaults;
    pa_context* context = pa_context_new(pa_mainloop_get_api(loop.get()), "Fretzel");
    if (!context)
        return defaults;
    pa_context_set_state_callback(context, askWhenReady, &defaults);
    pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
    // Each round blocks until something happens. A connection that fails or could not be started
    // is no longer good, which ends the loop without an answer.
    while (!defaults.isAnswered && PA_CONTEXT_IS_GOOD(pa_context_get_state(context)))
        if (pa_mainloop_iterate(loop.get(), 1, nullptr) < 0)
            break;
    pa_context_disconnect(context);
    pa_context_unref(context);
    return defaults;
}

} // namespace

QAudioDevice defaultAmong(const QList<QAudioDevice>& devices) {
    const auto defaults = askServer();
    const auto& name = devices.front().mode() == QAudioDevice::Input ? defaults.input : defaults.output;
    // Without a match, as when the server gave no answer, the first device is taken.
    const auto found = std::ranges::find(devices, name, &QAudioDevice::id);
    return found != devices.end() ? *found : devices.front();
}

} // namespace fretzel
