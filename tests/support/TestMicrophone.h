#pragma once

#include "platform/runtime/Microphone.h"

namespace fretzel::test {

/// A microphone that hears what a test feeds it, through the same gain, gate and event sizes as a real one.
class TestMicrophone final : public Microphone {
public:
    /// Takes samples at `rate()` and raises their events before it returns. The clock does not move.
    void feed(std::span<const float> samples) {
        if (hasListeners() && !muted)
            process(samples);
        else
            resetSignal();
    }

    [[nodiscard]] bool isMuted() const override { return muted; }
    void showPrivacySettings() override { ++privacySettingsShown; }

    bool muted = false;
    int privacySettingsShown = 0;

private:
    void startCapture() override {}
};

} // namespace fretzel::test
