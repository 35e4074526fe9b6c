#include "audio/MicrophoneInput.h"

#include "game/GameContext.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Runtime.h"

namespace fretzel {
namespace {

constexpr char GAIN_KEY[] = "sensitivity";
constexpr double DEFAULT_GAIN = 65;
constexpr double GAIN_STEP = 10;
constexpr double GAME_SILENCE_LEVEL = 0.1;

} // namespace

MicrophoneInput::MicrophoneInput() {
    _mic = Runtime::microphone();
    if (_mic && _mic->isMuted())
        _mic->showPrivacySettings();
}

void MicrophoneInput::start() {
    configure(_sampleRate, GAME_SILENCE_LEVEL);
    setGainLevel(GameContext::storedNumber(GAIN_KEY, DEFAULT_GAIN));
}

void MicrophoneInput::setGameRate() {
    configure(GAME_SAMPLE_RATE, GAME_SILENCE_LEVEL);
}

void MicrophoneInput::setTuneRate() {
    configure(TUNE_SAMPLE_RATE, TUNE_SILENCE_LEVEL);
}

int MicrophoneInput::getLevel() {
    return _mic ? toInt(_mic->activityLevel()) : -1;
}

int MicrophoneInput::getGain() {
    return _mic ? toInt(_mic->gain() / GAIN_STEP) : -1;
}

void MicrophoneInput::setGainLevel(double level) {
    if (!_mic)
        return;
    _mic->setGain(level);
    GameContext::storeNumber(GAIN_KEY, level);
}

void MicrophoneInput::configure(int sampleRate, double silenceLevel) {
    _sampleRate = sampleRate;
    if (!_mic)
        return;
    _mic->setSilenceLevel(silenceLevel);
    _mic->setRate(sampleRate);
}

} // namespace fretzel
