#pragma once

#include "platform/runtime/IHttp.h"
#include "platform/runtime/ISoundChannel.h"
#include "platform/runtime/Sound.h"

namespace fretzel {

/// Loads and plays MP3 sounds, several at once. Without an output device, playback runs on silently by the
/// clock and still completes.
class ISpeaker {
public:
    virtual ~ISpeaker() = default;

    /// The sound that `mp3` holds; null when the bytes are no MP3.
    [[nodiscard]] virtual SoundPtr open(Bytes mp3) = 0;

    /// Downloads a sound and calls `onLoaded` with it, or with null when the download fails or is no MP3.
    /// Ending the owner breaks the download off.
    void load(std::string url, OwnerRef owner, std::function<void(SoundPtr)> onLoaded,
              IHttp::ProgressHandler onProgress = {});

    /// Starts to play at the position `from`. A null sound counts as an empty one, which completes at once.
    virtual SoundChannelPtr play(SoundPtr sound, double volume = 1, Milliseconds from = {}) = 0;
};

} // namespace fretzel
