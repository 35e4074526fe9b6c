#pragma once

#include "platform/runtime/ISoundChannel.h"
#include "platform/runtime/Playhead.h"
#include "platform/runtime/desktop/OutputStream.h"

namespace fretzel {

/// The application's side of a playback: it follows the stream behind `link` and tells when the sound ends.
class DesktopChannel final : public ISoundChannel {
public:
    /// Makes a channel that the clock keeps alive until it stops or completes.
    static SoundChannelPtr start(IClock& clock, std::shared_ptr<StreamLink> link, Milliseconds from,
                                 Milliseconds length);

    DesktopChannel(IClock& clock, std::shared_ptr<StreamLink> link, Milliseconds from, Milliseconds length);

    [[nodiscard]] Milliseconds position() override;
    void setVolume(double volume) override;
    void stop() override;

private:
    void completeAtEnd();

    IClock& _clock;
    std::shared_ptr<StreamLink> _link;
    Playhead _playhead;
    Milliseconds _from;
    Milliseconds _length;
    std::optional<Milliseconds> _endPosition;
    Owner _watch;
};

} // namespace fretzel
