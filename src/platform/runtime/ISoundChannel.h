#pragma once

#include "platform/runtime/IClock.h"
#include "platform/runtime/Signal.h"

namespace fretzel {

/// One playback of a sound. It plays on when its last holder lets go of it; only `stop` silences it.
class ISoundChannel {
public:
    virtual ~ISoundChannel() = default;

    /// The place in the sound that is being heard. It begins at the start position, moves smoothly, never
    /// goes backwards and stands still once the channel has stopped or completed.
    [[nodiscard]] virtual Milliseconds position() = 0;

    /// From 0 to 1.
    virtual void setVolume(double volume) = 0;

    /// Ends the playback for good, without `completed`.
    virtual void stop() = 0;

    /// Raised once, from the event loop, when the end of the sound has been heard.
    Signal<> completed;
};

using SoundChannelPtr = std::shared_ptr<ISoundChannel>;

} // namespace fretzel
