/*
 * Applies the rate, silence level and gain of the application to the default microphone. The state
 * is static and shared by all inputs: whether a microphone was found, and the current rate. The
 * device itself is never kept, and each operation asks `getMic` for it anew.
 */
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

// Sets the flag that the static calls depend on; before the first input is made, `getMic` gives
// null.
MicrophoneInput::MicrophoneInput() {
    Microphone* mic = Runtime::microphone();
    _hasMic = mic != nullptr;
    if (mic && mic->isMuted())
        mic->showPrivacySettings();
}

Microphone* MicrophoneInput::getMic() {
    return _hasMic ? Runtime::microphone() : nullptr;
}

void MicrophoneInput::reset() {
    _hasMic = false;
    _sampleRate = TUNE_SAMPLE_RATE;
}

void MicrophoneInput::start() {
    configure(_sampleRate, GAME_SILENCE_LEVEL);
    // On a first run this applies 65 and also stores it.
    setGainLevel(GameContext::storedNumber(GAIN_KEY, DEFAULT_GAIN));
}

void MicrophoneInput::setGameRate() {
    configure(GAME_SAMPLE_RATE, GAME_SILENCE_LEVEL);
}

void MicrophoneInput::setTuneRate() {
    configure(TUNE_SAMPLE_RATE, TUNE_SILENCE_LEVEL);
}

int MicrophoneInput::getLevel() {
    const Microphone* mic = getMic();
    return mic ? toInt(mic->activityLevel()) : -1;
}

// A gain of 70 gives 7.
int MicrophoneInput::getGain() {
    const Microphone* mic = getMic();
    return mic ? toInt(mic->gain() / GAIN_STEP) : -1;
}

// Without a microphone the level is not stored either, so the earlier one stays.
void MicrophoneInput::setGainLevel(double level) {
    Microphone* mic = getMic();
    if (!mic)
        return;
    mic->setGain(level);
    GameContext::storeNumber(GAIN_KEY, level);
}

void MicrophoneInput::configure(int sampleRate, double silenceLevel) {
    // Recorded before the microphone is looked for, so `sampleRate` follows the mode even without
    // one, and a later `start` uses it.
    _sampleRate = sampleRate;
    Microphone* mic = getMic();
    if (!mic)
        return;
    mic->setSilenceLevel(silenceLevel);
    mic->setRate(sampleRate);
}

} // namespace fretzel
