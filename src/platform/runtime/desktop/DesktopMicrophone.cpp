/*
 * Capture runs on the audio thread, while all state here belongs to the application's thread;
 * samples cross over by a queued call. Opening starts with a close, so one stream at most is
 * wanted at a time. Both arriving samples and a periodic watch notice that the listeners have gone
 * and close the stream. The watch also reopens a stream that has fallen silent.
 */
#include "platform/runtime/desktop/DesktopMicrophone.h"

#include "platform/runtime/desktop/DefaultAudioDevice.h"
#include "platform/runtime/desktop/InputStream.h"

#include <QMediaDevices>

namespace fretzel {
namespace {

/// A wireless headset may take more than a second to wake up.
constexpr Seconds WATCH_INTERVAL{3};
/// Finds the open stream among the objects of the audio thread.
constexpr const char* STREAM_NAME = "microphone";

} // namespace

bool DesktopMicrophone::isPresent() {
    return !QMediaDevices::audioInputs().isEmpty();
}

// While nothing is open, `_openRate` is 0, so a real rate opens the stream. A repeated call at the
// same rate changes nothing, but going from 44100 to 48000 reopens it.
void DesktopMicrophone::startCapture() {
    if (_openRate != rate())
        open();
}

void DesktopMicrophone::open() {
    close();
    _openRate = rate();
    _hasDelivered = false;
    // Starts before the look for devices, so that without an input the search is repeated at the
    // next check.
    _clock.every(_stream, WATCH_INTERVAL, [this] { watchDevice(); });

    const auto devices = QMediaDevices::audioInputs();
    if (devices.isEmpty())
        return;
    // Runs on the audio thread, hence touches no state but the inbox. The reference to `_stream`
    // lets the queued call drop samples of a stream closed in the meantime.
    auto post = [this, stream = OwnerRef(_stream)](std::vector<float> samples) {
        QMetaObject::invokeMethod(
            &_inbox,
            [this, stream, samples = std::move(samples)] {
                if (stream.alive())
                    receive(samples);
            },
            Qt::QueuedConnection);
    };
    _thread.run([devices, rate = _openRate, post](QObject& parent) {
        (new InputStream(defaultAmong(devices), rate, post, parent))->setObjectName(STREAM_NAME);
    });
}

void DesktopMicrophone::close() {
    _stream.cancelAll();
    _openRate = 0;
    resetSignal();
    // Without an open stream the search gives null, and the delete does nothing.
    _thread.run([](QObject& parent) { delete parent.findChild<QObject*>(STREAM_NAME); });
}

void DesktopMicrophone::receive(std::span<const float> samples) {
    _hasDelivered = true;
    if (hasListeners())
        process(samples);
    else
        close();
}

// Each interval must bring samples of its own, as the check clears the flag. If they stop, the
// next check may still find it set and clear it; the one after reopens.
void DesktopMicrophone::watchDevice() {
    if (!hasListeners())
        close();
    else if (!std::exchange(_hasDelivered, false))
        open();
}

} // namespace fretzel
