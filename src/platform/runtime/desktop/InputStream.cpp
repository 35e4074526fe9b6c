/*
 * Pulls captured audio from the device whenever some is ready and passes it on as a vector of
 * floats. The receiver is called on the thread where the stream lives.
 */
#include "platform/runtime/desktop/InputStream.h"

#include <QIODevice>

#include <chrono>
#include <cstring>

namespace fretzel {
namespace {

/// Samples arrive once for each buffer; the default one takes 50 ms.
constexpr std::chrono::microseconds BUFFER_DURATION = std::chrono::milliseconds(20);

QAudioFormat monoFloats(int rate) {
    QAudioFormat format;
    format.setSampleRate(rate);
    format.setChannelConfig(QAudioFormat::ChannelConfigMono);
    format.setSampleFormat(QAudioFormat::Float);
    return format;
}

} // namespace

InputStream::InputStream(const QAudioDevice& device, int rate, Receiver receiver, QObject& parent)
    : QObject(&parent), _receiver(std::move(receiver)), _source(device, monoFloats(rate)) {
    // For 44100 Hz this asks for 882 samples of 4 bytes, or 3528 bytes. It must come before the
    // start to take effect.
    _source.setBufferSize(_source.format().bytesForDuration(BUFFER_DURATION.count()));
    // A device that fails to start gives null; the stream then stays silent.
    if (QIODevice* captured = _source.start())
        connect(captured, &QIODevice::readyRead, this, [this, captured] { deliver(*captured); });
}

InputStream::~InputStream() {
    _source.stop();
}

void InputStream::deliver(QIODevice& captured) {
    const auto bytes = captured.readAll();
    std::vector<float> samples(static_cast<std::size_t>(bytes.size()) / sizeof(float));
    // An empty read is not passed on, so it cannot pass for a sign of life.
    if (samples.empty())
        return;
    std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(float));
    _receiver(std::move(samples));
}

} // namespace fretzel
