#pragma once

#include <QAudioSource>

#include <functional>
#include <memory>
#include <vector>

namespace fretzel {

/// Captures mono floats from an input device, on the audio thread. The sound server converts from the
/// device's own rate, channels and sample format.
class InputStream final : public QObject {
public:
    using Receiver = std::function<void(std::vector<float>)>;

    InputStream(const QAudioDevice& device, int rate, Receiver receiver, QObject& parent);
    ~InputStream() override;

private:
    void deliver(QIODevice& captured);

    Receiver _receiver;
    QAudioSource _source;
};

} // namespace fretzel
