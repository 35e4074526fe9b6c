/*
 * Gets a track from the cache or the speaker's loader into `_sound`, and plays it through one
 * channel at a time. `_download` and `_playback` are owners that scope the callbacks of the load
 * and of the channel, so cancelling one silences its callbacks and leaves the other's alone. A
 * pause keeps the stopped channel, because its position is both the lesson clock and the place to
 * resume from.
 */
#include "audio/MP3Player.h"

#include "game/GameContext.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Runtime.h"
#include "utils/LocalStorage.h"

namespace fretzel {
namespace {

/// Takes the handler by value, so that it outlives a player that it drops.
template <typename Handler, typename... Arguments>
void notify(const OwnerRef& owner, Handler handler, Arguments... arguments) {
    if (handler && owner.alive())
        handler(arguments...);
}

} // namespace

MP3Player::MP3Player(OwnerRef owner, Handlers handlers)
    : _owner(std::move(owner)), _handlers(std::move(handlers)) {}

void MP3Player::loadAudio(const std::string& url, int tempo) {
    // A load still under way must not deliver its track over the new one.
    _download.cancelAll();
    _sound = LocalStorage::getCurrentMp3(url, tempo);
    if (_sound) {
        notify(_owner, _handlers.onComplete, LoadResult::Cached);
        return;
    }
    dropChannel();
    const auto onLoaded = [this, url, tempo](SoundPtr sound) {
        _sound = std::move(sound);
        if (_sound)
            LocalStorage::setCurrentMp3(url, _sound, tempo);
        else
            _isSoundFound = false;
        // Stays last, since the handler may drop this player. The result is worked out before the
        // handler runs.
        notify(_owner, _handlers.onComplete, _sound ? LoadResult::Complete : LoadResult::Failed);
    };
    const auto onProgress = [this](LoadProgress progress) { notify(_owner, _handlers.onProgress, progress); };
    Runtime::speaker().load(url, _download, onLoaded, onProgress);
}

void MP3Player::start() {
    if (_isSoundFound && _sound)
        playFrom(Milliseconds::zero());
    _isPlaying = true;
}

void MP3Player::pause() {
    _isPlaying = false;
    if (_channel)
        _channel->stop();
}

void MP3Player::resume() {
    if (!_channel)
        return;
    // The position is read before `playFrom` drops the old channel. The new channel starts at the
    // game's volume again.
    playFrom(_channel->position());
    _isPlaying = true;
}

double MP3Player::stop() {
    _download.cancelAll();
    _isPlaying = false;
    if (!_channel)
        return 0;
    // Has to be read before the channel goes. With the sound dropped too, `start` plays nothing
    // until another load.
    const Milliseconds reached = _channel->position();
    dropChannel();
    _sound.reset();
    return reached.count();
}

void MP3Player::setPlaybackVolume(double vol) {
    if (_channel)
        _channel->setVolume(vol);
}

int MP3Player::getTimeInMs() const {
    return _channel ? toInt(_channel->position().count()) : -1;
}

int MP3Player::getLength() const {
    return _sound ? toInt(_sound->length.count()) : 0;
}

void MP3Player::playFrom(Milliseconds position) {
    dropChannel();
    _channel = Runtime::speaker().play(_sound, GameContext::volume(), position);
    _channel->completed.connect(_playback, [this] { notify(_owner, _handlers.onSoundComplete); });
}

// The connection is cut before the channel stops, so that stopping cannot be reported as the end
// of the track.
void MP3Player::dropChannel() {
    _playback.cancelAll();
    if (const auto channel = std::exchange(_channel, nullptr))
        channel->stop();
}

} // namespace fretzel
