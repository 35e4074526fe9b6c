/*
 * Loads the backing track and keeps at it through stalls and failures. A request shows the
 * percentage, arms a watchdog and starts the player, whose handlers then drive everything else.
 * Each progress report rearms the watchdog and ends any retrying; a failure, or a silence before
 * the first bytes, starts a repeating timer that replaces the player. Success clears the timers,
 * the notice and the cover before it tells the listeners.
 */
#include "ui/player/BackingTrackLoader.h"

#include "context/AppContext.h"
#include "dictionary/Dictionary.h"
#include "model/UserTrack.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Runtime.h"
#include "ui/theme/FretzelMobileTheme.h"

namespace fretzel {
namespace {

// Of the stage's width.
constexpr double NOTICE_TEXT_SIZE = 0.03;
constexpr double NOTICE_PADDING = 0.02;
constexpr double NOTICE_MAX_WIDTH = 0.9;
constexpr double NOTICE_ALPHA = 0.85;

} // namespace

BackingTrackLoader::BackingTrackLoader(Sprite& screen, DisplayObject& header)
    : Owner(&screen), _header(header), _busy(screen) {}

// The watchdog and the progress flag are set before the load begins, because a cached track can
// complete inside load(), and its completion must find the watchdog there to cancel.
void BackingTrackLoader::request() {
    showPercent(0);
    restartWatchdog();
    _progressStarted = false;
    if (!AppContext::audioPlayer())
        makePlayer();
    load();
}

// Stopping the retry timer matters as much as killing the player: a later tick would put a new
// player into the context.
void BackingTrackLoader::abandon() {
    clearMp3TimeoutObjects();
    _busy.hide();
    if (const auto player = AppContext::audioPlayer())
        player->kill();
    AppContext::setAudioPlayer(nullptr);
}

void BackingTrackLoader::makePlayer() {
    AppContext::setAudioPlayer(std::make_shared<MP3Player>(
        this, MP3Player::Handlers{
                  .onProgress = [this](LoadProgress progress) { mp3LoadProgressHandler(progress); },
                  .onComplete = [this](MP3Player::LoadResult result) { mp3LoadCompleteHandler(result); },
                  .onSoundComplete = [this] { soundComplete.dispatch(); }}));
}

// A track without an address takes the same path as a failed download, notice and retries
// included.
void BackingTrackLoader::load() {
    const auto track = AppContext::track();
    if (const auto url = track->mp3Url())
        AppContext::audioPlayer()->loadAudio(*url, track->tempo());
    else
        mp3LoadCompleteHandler(MP3Player::LoadResult::Failed);
}

void BackingTrackLoader::showPercent(int percent) {
    _busy.show(AppContext::getText(Dictionary::LBL_BUSY_CONTROL_LOADING_BACK_TRACK_TXT) +
               std::to_string(percent) + "%");
}

// The old timeout is cancelled first, so one is pending at a time and it fires five seconds after
// the latest restart.
void BackingTrackLoader::restartWatchdog() {
    _mp3LoadTimer.cancelAll();
    Runtime::clock().after(_mp3LoadTimer, STALL_TIME, [this] { mp3timeout(); });
}

void BackingTrackLoader::startRetryTimer() {
    // Each failed retry comes through here again. The exchange lets the first call alone start the
    // repeating timer; otherwise every failure would add another one.
    if (!std::exchange(_isRetrying, true))
        Runtime::clock().every(_retryMp3Timer, RETRY_INTERVAL, [this] { retryTimer(); });
}

void BackingTrackLoader::retryTimer() {
    // A player that has failed once never plays again.
    if (const auto player = AppContext::audioPlayer())
        player->kill();
    makePlayer();
    load();
}

void BackingTrackLoader::showInternetErrorCallout() {
    // The weak handle tells whether a notice is still up, so repeated failures do not stack them.
    if (_timeoutCallout)
        return;
    const TextFormat format = Dictionary::withEmbedFonts({.font = FontFamily::ROPA_SANS,
                                                          .size = NOTICE_TEXT_SIZE * stageWidth(),
                                                          .color = FretzelMobileTheme::LIGHT_TEXT_COLOR,
                                                          .align = TextAlign::Center});
    auto label = std::make_unique<Label>(
        AppContext::getText(Dictionary::MSG_GENERAL_INTERNET_CONNECTION_ERROR_TXT), format);
    label->setMaxWidth(NOTICE_MAX_WIDTH * stageWidth());

    _timeoutCallout = Callout::show(std::move(label), _header, Callout::Side::Bottom, false);
    _timeoutCallout->setArrow(Callout::Side::Top, {});
    _timeoutCallout->setAlpha(NOTICE_ALPHA);
    _timeoutCallout->setPadding(Padding::all(NOTICE_PADDING * stageWidth()));
    // A tap elsewhere leaves the notice up; progress, success or giving up takes it away.
    _timeoutCallout->setCloseOnTouchOutside(false);
}

void BackingTrackLoader::stopMp3LoadTimer() {
    _mp3LoadTimer.cancelAll();
    _retryMp3Timer.cancelAll();
    // Without this reset, a later failure would find the flag still set and never start retrying.
    _isRetrying = false;
}

void BackingTrackLoader::clearMp3TimeoutObjects() {
    _timeoutCallout.dispose();
    stopMp3LoadTimer();
}

void BackingTrackLoader::mp3LoadProgressHandler(LoadProgress progress) {
    _progressStarted = true;
    clearMp3TimeoutObjects();
    // Has to follow the clearing above, which cancels the watchdog too. From here on it guards
    // against a stall in the middle of the download.
    restartWatchdog();
    const auto total = static_cast<double>(progress.bytesTotal);
    // A total of zero shows 0 percent and avoids the division; 300 of 1200 bytes show 25.
    showPercent(total > 0 ? toInt(100 * static_cast<double>(progress.bytesLoaded) / total) : 0);
}

void BackingTrackLoader::mp3LoadCompleteHandler(MP3Player::LoadResult result) {
    if (result == MP3Player::LoadResult::Failed) {
        // The cover stays up on failure, so isLoading() remains true while the retries run.
        startRetryTimer();
        showInternetErrorCallout();
        return;
    }
    clearMp3TimeoutObjects();
    // Hidden before the signal, so that listeners already find isLoading() false.
    _busy.hide();
    ready.dispatch();
}

// Once bytes have arrived, a stall raises the notice alone and the same download may go on; its
// next progress report removes the notice.
void BackingTrackLoader::mp3timeout() {
    showInternetErrorCallout();
    if (!_progressStarted)
        startRetryTimer();
}

} // namespace fretzel
