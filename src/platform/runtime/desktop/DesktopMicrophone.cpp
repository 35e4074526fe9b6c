#include "platform/runtime/desktop/DesktopMicrophone.h"

#include "platform/runtime/desktop/InputStream.h"

#include <QMediaDevices>

namespace fretzel {
namespace {

/// A wireless headset may take more than a second to wake up.
constexpr Seconds WATCH_INTERVAL{3};

} // namespace

bool DesktopMicrophone::isPresent() {
    return !QMediaDevices::defaultAudioInput().isNull();
}

void DesktopMicrophone::startCapture() {
    if (_openRate != rate())
        open();
}

void DesktopMicrophone::open() {
    close();
    _openRate = rate();
    _hasDelivered = false;
    _clock.every(_stream, WATCH_INTERVAL, [this] { watchDevice(); });

    const auto device = QMediaDevices::defaultAudioInput();
    if (device.isNull())
        return;
    auto post = [this, stream = OwnerRef(_stream)](std::vector<float> samples) {
        QMetaObject::invokeMethod(
            &_inbox,
            [this, stream, samples = std::move(samples)] {
                if (stream.alive())
                    receive(samples);
            },
            Qt::QueuedConnection);
    };
    _thread.run(
        [device, rate = _openRate, post](QObject& parent) { new InputStream(device, rate, post, parent); });
}

void DesktopMicrophone::close() {
    _stream.cancelAll();
    _openRate = 0;
    resetSignal();
    _thread.run([](QObject& parent) { qDeleteAll(QObjectList(parent.children())); });
}

void DesktopMicrophone::receive(std::span<const float> samples) {
    _hasDelivered = true;
    if (hasListeners())
        process(samples);
    else
        close();
}

void DesktopMicrophone::watchDevice() {
    if (!hasListeners())
        close();
    else if (!std::exchange(_hasDelivered, false))
        open();
}

} // namespace fretzel
