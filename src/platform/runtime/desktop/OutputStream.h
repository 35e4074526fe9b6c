#pragma once

#include "platform/runtime/Mp3Decoder.h"

#include <QAudioSink>
#include <QIODevice>
#include <QTimer>

#include <atomic>
#include <mutex>

namespace fretzel {

/// All that a channel and its stream on the audio thread share.
struct StreamLink {
    struct Report {
        Milliseconds heard{};
        Milliseconds time{};
    };

    std::atomic<float> volume = 1;
    /// Set by the channel when it has no more use for the stream, and by the stream when its device fails.
    std::atomic<bool> isClosed = false;
    std::mutex mutex;
    /// Guarded by the mutex.
    Report report;
};

/// Decodes one sound into an output device, on the audio thread, and deletes itself when its link is closed.
class OutputStream final : public QIODevice {
public:
    OutputStream(SoundPtr sound, std::shared_ptr<StreamLink> link, const IClock& clock, QObject& parent);
    ~OutputStream() override;

    void play(const QAudioDevice& device, Milliseconds from);

    [[nodiscard]] bool isSequential() const override { return true; }

private:
    qint64 readData(char* data, qint64 size) override;
    qint64 writeData(const char* /*data*/, qint64 /*size*/) override { return -1; }
    void poll();

    SoundPtr _sound;
    std::shared_ptr<StreamLink> _link;
    const IClock& _clock;
    Mp3Decoder _decoder;
    std::vector<float> _samples;
    std::unique_ptr<QAudioSink> _sink;
    QTimer _pollTimer;
};

} // namespace fretzel
