#pragma once

#include "platform/runtime/Signal.h"

#include <span>
#include <vector>

namespace fretzel {

/// A microphone. This class is the way from captured samples to sample events (gain, activity level,
/// silence gate, even event sizes); a subclass supplies the device.
class Microphone {
public:
    /// The capture rates in Hz. Their events hold 512 and 256 samples.
    static constexpr int HIGH_RATE = 44100;
    static constexpr int LOW_RATE = 8000;

    using SampleHandler = std::function<void(std::span<const float>)>;

    virtual ~Microphone() = default;

    /// Calls `handler` with each event of mono samples until `owner` ends. The device captures only while
    /// someone listens.
    void listen(OwnerRef owner, SampleHandler handler);
    [[nodiscard]] bool hasListeners() const { return _sampled.hasHandlers(); }

    /// In Hz; `HIGH_RATE` at first. Samples of the old rate are never delivered after a change.
    [[nodiscard]] int rate() const { return _rate; }
    void setRate(int rate);

    /// From 0 to 100, in proportion to the amplitude; 50, the default, leaves the signal as it is.
    [[nodiscard]] double gain() const { return _gain; }
    void setGain(double gain);

    /// On the scale of `activityLevel`; 0 at first. Events start when the activity passes it and stop after
    /// 2 s under it, so a microphone that hears nothing delivers nothing.
    [[nodiscard]] double silenceLevel() const { return _silenceLevel; }
    void setSilenceLevel(double level) { _silenceLevel = level; }

    /// The recent peak after the gain, from 0 to 100 (full scale); 0 while nobody listens.
    [[nodiscard]] double activityLevel() const { return hasListeners() ? _activityLevel : 0; }

    /// Whether the system denies access to the device.
    [[nodiscard]] virtual bool isMuted() const = 0;

    /// Shows the system's microphone privacy settings, where it has any.
    virtual void showPrivacySettings() = 0;

protected:
    /// Asks the device to capture at `rate()` and to hand its samples to `process`.
    virtual void startCapture() = 0;

    /// Takes any number of mono samples at `rate()` and raises the events that they complete.
    void process(std::span<const float> samples);

    /// Forgets the signal so far, for when the capture is interrupted.
    void resetSignal();

private:
    static constexpr double UNITY_GAIN = 50;

    [[nodiscard]] std::size_t eventSize() const;
    void finishEvent();

    Signal<std::span<const float>> _sampled;
    std::vector<float> _event;
    int _rate = HIGH_RATE;
    double _gain = UNITY_GAIN;
    double _silenceLevel = 0;
    double _activityLevel = 0;
    /// For how many more seconds of silence events go on.
    double _holdLeft = 0;
};

} // namespace fretzel
