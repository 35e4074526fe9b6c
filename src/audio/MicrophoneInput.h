#pragma once

namespace fretzel {

class Microphone;

/// The application's settings on the default microphone. Without a microphone every operation does nothing.
class MicrophoneInput {
public:
    static constexpr int GAME_SAMPLE_RATE = 44100;
    static constexpr int TUNE_SAMPLE_RATE = 8000;
    /// The activity level, from 0 to 100 (full scale), that the tuner's samples must pass to count as sound.
    static constexpr double TUNE_SILENCE_LEVEL = 1;

    /// Takes the default microphone, and shows the privacy settings when access to it is denied.
    MicrophoneInput();

    /// Sets the current rate, the silence level and the stored gain, which is 65 at first.
    void start();
    void setGameRate();
    void setTuneRate();

    /// The microphone taken by the last input made; null when the device had none then. It is asked of the
    /// installed devices each time, since they own it.
    [[nodiscard]] static Microphone* getMic();
    /// The rate of the current mode in Hz.
    [[nodiscard]] static int sampleRate() { return _sampleRate; }
    /// Back to the state at start-up: no microphone taken, the tuning rate.
    static void reset();

    /// The activity level from 0 to 100; -1 without a microphone.
    [[nodiscard]] static int getLevel();
    /// The gain in whole tens, from 0 to 10; -1 without a microphone.
    [[nodiscard]] static int getGain();
    /// Sets and stores the gain, from 0 to 100.
    static void setGainLevel(double level);

private:
    static void configure(int sampleRate, double silenceLevel);

    static inline bool _hasMic = false;
    static inline int _sampleRate = TUNE_SAMPLE_RATE;
};

} // namespace fretzel
