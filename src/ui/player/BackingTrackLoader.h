#pragma once

#include "audio/MP3Player.h"
#include "platform/controls/Callout.h"
#include "platform/runtime/IClock.h"
#include "ui/player/BusyCover.h"

namespace fretzel {

/// Gets the current lesson's backing track into `AppContext::audioPlayer()`, behind a percentage.
///
/// A download that stalls raises a notice. One that fails, or brings nothing at all, raises it too and is
/// started anew, with a new player, until some of it arrives or the load is abandoned.
class BackingTrackLoader : public Owner {
public:
    static constexpr Seconds STALL_TIME{5};
    static constexpr Seconds RETRY_INTERVAL{3};

    /// The notice hangs below `header`. Everything ends with `screen`.
    BackingTrackLoader(Sprite& screen, DisplayObject& header);

    /// For a track in the cache `ready` is sent before this returns.
    void request();
    [[nodiscard]] bool isLoading() const { return _busy.isShown(); }
    /// Gives up the load, and drops the player.
    void abandon();

    /// The track is loaded, and not yet started.
    Signal<> ready;
    /// Playback has reached the end of the track.
    Signal<> soundComplete;

private:
    void makePlayer();
    void load();
    void showPercent(int percent);
    void restartWatchdog();
    void startRetryTimer();
    void retryTimer();
    void showInternetErrorCallout();
    /// Stops both timers.
    void stopMp3LoadTimer();
    /// Takes away the notice as well.
    void clearMp3TimeoutObjects();

    void mp3LoadProgressHandler(LoadProgress progress);
    void mp3LoadCompleteHandler(MP3Player::LoadResult result);
    void mp3timeout();

    DisplayObject& _header;
    BusyCover _busy;
    Weak<Callout> _timeoutCallout;
    bool _progressStarted = false;
    bool _isRetrying = false;
    Owner _mp3LoadTimer{this};
    Owner _retryMp3Timer{this};
};

} // namespace fretzel
