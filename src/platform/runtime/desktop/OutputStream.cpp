/*
 * The sink pulls decoded samples from this device, while a timer polls how far the sound has been
 * heard. Volume and closing arrive through atomics in the link, and progress goes back under its
 * mutex. Closing from either side ends in the poll, which deletes the stream.
 */
#include "platform/runtime/desktop/OutputStream.h"

#include <cstring>

namespace fretzel {
namespace {

/// With 50 ms the device stalls without a word.
constexpr std::chrono::microseconds BUFFER_DURATION = std::chrono::milliseconds(120);
constexpr std::chrono::milliseconds POLL_INTERVAL{4};

} // namespace

OutputStream::OutputStream(SoundPtr sound, std::shared_ptr<StreamLink> link, const IClock& clock,
                           QObject& parent)
    : QIODevice(&parent),
      _sound(std::move(sound)),
      _link(std::move(link)),
      _clock(clock),
      _decoder(_sound->mp3) {}

// Stops the sink while this object can still answer its reads. It is null if `play` was never
// called.
OutputStream::~OutputStream() {
    if (_sink)
        _sink->stop();
}

void OutputStream::play(const QAudioDevice& device, Milliseconds from) {
    _decoder.seek(from);
    // Unbuffered, so that QIODevice does not read ahead of the sink and decode samples early.
    open(ReadOnly | Unbuffered);

    QAudioFormat format;
    format.setSampleRate(_decoder.rate());
    format.setChannelConfig(QAudioFormat::ChannelConfigStereo);
    format.setSampleFormat(QAudioFormat::Float);
    _sink = std::make_unique<QAudioSink>(device, format);
    _sink->setBufferSize(format.bytesForDuration(BUFFER_DURATION.count()));
    _sink->start(this);

    _pollTimer.setTimerType(Qt::PreciseTimer);
    _pollTimer.callOnTimeout([this] { poll(); });
    _pollTimer.start(POLL_INTERVAL);
}

qint64 OutputStream::readData(char* data, qint64 size) {
    // Silence follows the end, so that the device's clock runs on until the last sample has been heard.
    const auto frames = static_cast<std::size_t>(size) / (sizeof(float) * Mp3Decoder::CHANNELS);
    if (frames == 0)
        return 0;
    // Filled with zeros first, so whatever the decoder leaves untouched is silence. A request of
    // 4096 bytes in stereo is 512 frames or 1024 values; if 300 are decoded, 724 stay zero.
    _samples.assign(frames * Mp3Decoder::CHANNELS, 0);
    // Applies to samples as they are decoded, so those already in the sink's buffer keep the old
    // volume.
    const float volume = _link->volume;
    for (float& sample : std::span(_samples).first(_decoder.read(_samples)))
        sample *= volume;
    const auto bytes = std::as_bytes(std::span(_samples));
    std::memcpy(data, bytes.data(), bytes.size());
    return static_cast<qint64>(bytes.size());
}

void OutputStream::poll() {
    // A sink that stops by itself closes the link, which tells the channel too.
    if (_sink->state() == QAudio::StoppedState)
        _link->isClosed = true;
    if (_link->isClosed) {
        _pollTimer.stop();
        // Deferred, because this runs in a callback of the stream's own timer.
        deleteLater();
        return;
    }
    const Milliseconds heard = std::chrono::microseconds(_sink->processedUSecs());
    const std::scoped_lock lock(_link->mutex);
    // Only progress renews the report, so its time tells when this position was first seen, not
    // when the last poll ran. The position counts from the start of playback, without the offset
    // into the sound.
    if (heard > _link->report.heard)
        _link->report = {heard, _clock.now()};
}

} // namespace fretzel
