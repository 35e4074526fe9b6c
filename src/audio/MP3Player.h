#pragma once

#include "platform/runtime/IHttp.h"
#include "platform/runtime/ISoundChannel.h"
#include "platform/runtime/Sound.h"

#include <functional>
#include <string>

namespace fretzel {

/// Loads and plays a backing track. Its position is the lesson clock.
///
/// Dropping a player ends its download and its callbacks, but only `stop` and `kill` silence it.
class MP3Player {
public:
    enum class LoadResult { Cached, Complete, Failed };

    /// Any of them may be left empty, and any may drop the player.
    struct Handlers {
        IHttp::ProgressHandler onProgress;
        std::function<void(LoadResult)> onComplete;
        /// Playback has reached the end.
        std::function<void()> onSoundComplete;
    };

    MP3Player(OwnerRef owner, Handlers handlers);

    /// Loads the track. When the cache has this address for this tempo, `onComplete` is called before this
    /// returns. After a failed load the player never plays again.
    void loadAudio(const std::string& url, int tempo = 100);

    /// Plays from the beginning, at the game's volume.
    void start();
    void pause();
    /// Plays on from where it was paused; does nothing unless it was started.
    void resume();
    /// Ends the download and the playback, and returns the position reached in ms. It may then load again.
    double stop();
    /// Abandons the player, loading or playing: no handler is called any more.
    void kill() { stop(); }

    /// From 0 to 1, for the current playback only.
    void setPlaybackVolume(double vol);

    [[nodiscard]] bool isPlaying() const { return _isPlaying; }
    /// The lesson clock: -1 before the start and after a stop, and standing still in a pause.
    [[nodiscard]] int getTimeInMs() const;
    /// The loaded track's length in ms; 0 without one.
    [[nodiscard]] int getLength() const;
    /// False once a load has failed.
    [[nodiscard]] bool isPlaybackFound() const { return _isSoundFound; }
    /// Whether the owner that it was made for lives on. Its handlers have ended with that owner, and so has
    /// the screen that it played for.
    [[nodiscard]] bool isOwned() const { return _owner.alive(); }

private:
    void playFrom(Milliseconds position);
    void dropChannel();

    OwnerRef _owner;
    Handlers _handlers;
    SoundPtr _sound;
    SoundChannelPtr _channel;
    bool _isSoundFound = true;
    bool _isPlaying = false;
    Owner _download;
    Owner _playback;
};

} // namespace fretzel
