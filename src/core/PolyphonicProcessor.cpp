/*
 * Feeds microphone samples to either the tuner or the lesson matcher. Setup opens the microphone
 * once, picks the rate and analyser for the mode and starts listening; from then on each delivered
 * chunk enters through onMicSampleData. A lesson chunk goes to _attacks and, while something can
 * be hit, through the analyser to TargetZone. In the tuner, a dominant frequency is dispatched as
 * an event once enough fresh sound has arrived. Without a microphone no analyser is made, so start
 * and listenAfresh do nothing.
 */
#include "core/PolyphonicProcessor.h"

#include "audio/MP3Player.h"
#include "context/AppContext.h"
#include "context/IPresenter.h"
#include "core/TuneObj.h"
#include "game/GameContext.h"
#include "game/TargetZone.h"
#include "platform/runtime/Microphone.h"
#include "utils/FZAnalytics.h"
#include "utils/FretzelEvents.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace fretzel {
namespace {

constexpr char NO_MICROPHONE_MESSAGE[] =
    "It appears that a microphone is not connected to your device.  Fretzel uses your device's microphone to "
    "hear what you play and to give you feedback in real-time.\n\n"
    "If you do have a microphone on this machine, please check to see that it is connected properly.\n\n"
    "*To use the microphone, you'll need to restart Fretzel.";

void reportNoMicrophone() {
    AppContext::presenter().showOneButtonPopup(OwnerRef::forever(),
                                               {.message = NO_MICROPHONE_MESSAGE,
                                                .buttonText = "Continue WITHOUT a microphone",
                                                .sizeFact = 0.6,
                                                .widthHeightRatio = 0.7,
                                                .addCloseButton = false});
    AppContext::analytics().track("Microphone not connected popup");
}

/// Whether something can be hit right now. A practice lesson listens while its track is held.
bool isLessonListening() {
    if (TargetZone::isEmpty())
        return false;
    if (GameContext::getGameStatus().isPractice())
        return !GameContext::isPracticeOnHalt();
    const auto player = AppContext::audioPlayer();
    return player && player->isPlaying();
}

bool isSound(std::span<const float> samples) {
    constexpr double FULL_SCALE = 100;
    return std::ranges::any_of(samples, [](float sample) {
        return std::abs(sample) * FULL_SCALE > MicrophoneInput::TUNE_SILENCE_LEVEL;
    });
}

} // namespace

void PolyphonicProcessor::setup(bool isTuner) {
    // A failed attempt also fills _input, so later calls neither retry nor repeat the popup.
    if (!_input)
        openMicrophone();
    if (_isNoMicMode)
        return;
    // The two modes have different bin spacings, and a kept one would give the other mode the
    // wrong tolerances.
    PCP::reset();
    if (isTuner)
        _input->setTuneRate();
    else
        _input->setGameRate();
    _isTuner = isTuner;
    _samplesToSkip = 0;
    _samplesToRead = isTuner ? samplesIn(FRESH_SOUND_MS) : 0;
    _analyser.emplace(MicrophoneInput::sampleRate(), isTuner ? FrameAnalyser::TUNER : FrameAnalyser::GAME);
    if (!isTuner && !_attacks)
        _attacks.emplace(MicrophoneInput::sampleRate());
    start();
}

void PolyphonicProcessor::start() {
    if (!_analyser)
        return;
    // Cancelling first keeps a repeated start from delivering every chunk twice.
    stop();
    _input->getMic()->listen(_listening,
                             [this](std::span<const float> samples) { onMicSampleData(samples); });
}

void PolyphonicProcessor::stop() {
    _listening.cancelAll();
}

void PolyphonicProcessor::listenAfresh() {
    if (!_analyser)
        return;
    _analyser->silence();
    if (!_isTuner)
        return;
    // Sound from before this call may still be on its way, so that much is dropped before fresh
    // sound is counted.
    _samplesToSkip = samplesIn(CAPTURE_LATENCY_MS);
    _samplesToRead = samplesIn(FRESH_SOUND_MS);
}

// Multiplies before dividing to keep the fraction: 44100 Hz and 50 ms give 2205, not 44 × 50 =
// 2200.
std::size_t PolyphonicProcessor::samplesIn(int ms) {
    return std::size_t(MicrophoneInput::sampleRate()) * std::size_t(ms) / 1000;
}

void PolyphonicProcessor::openMicrophone() {
    _isNoMicMode = !_input.emplace().getMic();
    if (_isNoMicMode)
        reportNoMicrophone();
    else
        _input->start();
}

void PolyphonicProcessor::onMicSampleData(std::span<const float> samples) {
    const auto player = AppContext::audioPlayer();
    const int clock = player ? player->getTimeInMs() : 0;
    if (!std::exchange(_isMicSampled, true))
        AppContext::analytics().track("Capture Started",
                                      {{"platform", AppContext::platform()}, {"tuner", _isTuner}});

    if (_isTuner) {
        processTuneFrame(samples);
        return;
    }
    // Runs even while nothing can be hit, so that _attacks gets the lesson's sound without gaps.
    _attacks->append(samples);
    TargetZone::hearUpTo(_attacks->position());
    if (isLessonListening())
        processGameFrame(samples, clock);
    else
        _isBufferStale = true;
}

void PolyphonicProcessor::processGameFrame(std::span<const float> samples, int clock) {
    const std::vector<int> elemIds = TargetZone::getTargetElemIds();
    // The buffer still holds the note that was hit last, which would otherwise hit its own repetition.
    if (std::exchange(_isBufferStale, false))
        _analyser->silence();
    _analyser->append(samples);
    // Outside practice every chunk is matched with the overlapping buffer; in practice a match
    // waits for a buffer's worth of new samples.
    if (GameContext::getGameStatus().isPractice() && !completesBuffer(samples.size()))
        return;
    TargetZone::tryToMatch(_analyser->processFrameInner(), elemIds, clock, &*_attacks);
}

// A surplus is dropped from the count, not carried over: with a buffer of 8192, chunks of 3000
// complete it at 9000 and the count restarts at 0.
bool PolyphonicProcessor::completesBuffer(std::size_t sampleCount) {
    _newSamples += sampleCount;
    if (_newSamples < _analyser->bufferLength())
        return false;
    _newSamples = 0;
    return true;
}

void PolyphonicProcessor::processTuneFrame(std::span<const float> samples) {
    const std::size_t skipped = std::min(_samplesToSkip, samples.size());
    _samplesToSkip -= skipped;
    samples = samples.subspan(skipped);
    if (samples.empty())
        return;
    _analyser->append(samples);
    // Quiet chunks enter the buffer but do not count as fresh sound. The minimum keeps the
    // unsigned count from wrapping below 0.
    if (_samplesToRead > 0 && isSound(samples))
        _samplesToRead -= std::min(_samplesToRead, samples.size());
    if (_samplesToRead > 0)
        return;
    const double peak = _analyser->processFrameInner().getMaxTuneFreq();
    // This also drops the -1 that stands for no dominant class, since the lowest table frequency
    // is 16.35 Hz.
    if (peak >= Consts::DETAILED_FREQS.front())
        FretzelEvents::dispatcher().sendTunerObj.dispatch({TuneObj(peak)});
}

} // namespace fretzel
