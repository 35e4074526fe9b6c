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
    Owner _listening;
};

} // namespace fretzel
