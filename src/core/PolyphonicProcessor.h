#pragma once

#include "audio/MicrophoneInput.h"
#include "core/AttackDetector.h"
#include "core/FrameAnalyser.h"
#include "platform/runtime/Owner.h"

#include <cstddef>
#include <optional>
#include <span>

namespace fretzel {

/// The recognition engine. In game mode it hands what the microphone hears to the target zone; in tuner mode
/// it sends a reading for each frame with one clear peak.
class PolyphonicProcessor {
public:
    /// Prepares a mode, with a silent buffer, and starts listening. The first call opens the microphone or,
    /// when there is none, tells the user so; the engine then does nothing for the rest of the run.
    void setup(bool isTuner = false);

    /// Listens again after `stop`, with the same mode and buffer. Does nothing before the first set-up.
    void start();
    void stop();

    /// Forgets all that has been heard, so that the next reading comes only from sound that arrives after
    /// this call: the tuner starts each string from silence. Listening and mode stay as they were. The tuner
    /// also passes over the first `CAPTURE_LATENCY_MS` of samples, which may have been captured before the
    /// call.
    void listenAfresh();

    /// How long a sample may take from the microphone to the engine: the device's buffer of 20 ms, the way to
    /// the application's thread, and the sample event of 32 ms at the tuner's rate that it may wait in.
    static constexpr int CAPTURE_LATENCY_MS = 100;
    /// The sound that the tuner's buffer holds, after it has been silent, before it is read; only events that
    /// pass the tuner's silence level count. With less, the peak is so broad that the first reading of a
    /// pluck often lies an octave low.
    static constexpr int FRESH_SOUND_MS = 128;

    /// Whether a sample event has arrived in this run.
    [[nodiscard]] bool isMicSampled() const { return _isMicSampled; }
    [[nodiscard]] bool isNoMicMode() const { return _isNoMicMode; }

private:
    void openMicrophone();
    void onMicSampleData(std::span<const float> samples);
    void processGameFrame(std::span<const float> samples, int clock);
    void processTuneFrame(std::span<const float> samples);
    /// Counts samples, and tells when a whole buffer of them is new.
    [[nodiscard]] bool completesBuffer(std::size_t sampleCount);
    [[nodiscard]] static std::size_t samplesIn(int ms);

    std::optional<MicrophoneInput> _input;
    std::optional<FrameAnalyser> _analyser;
    /// Hears every game event, listened to or not, for the whole run, so that its positions only grow.
    std::optional<AttackDetector> _attacks;
    bool _isTuner = false;
    bool _isMicSampled = false;
    bool _isNoMicMode = false;
    /// Events were dropped since the last one that went into the buffer.
    bool _isBufferStale = false;
    /// The samples since the last analysis of a practice lesson.
    std::size_t _newSamples = 0;
    /// The samples that the tuner is still to pass over after `listenAfresh`.
    std::size_t _samplesToSkip = 0;
    /// The samples of sound that the tuner's buffer still lacks after a silence before it is read.
    std::size_t _samplesToRead = 0;
    Owner _listening;
};

} // namespace fretzel
