#pragma once

#include "platform/runtime/IClock.h"
#include "platform/runtime/Microphone.h"
#include "platform/runtime/desktop/AudioThread.h"

namespace fretzel {

/// The system's default input. It is released soon after the last listener has gone, and opened again when
/// it stops delivering, as after a restart of the sound server.
class DesktopMicrophone final : public Microphone {
public:
    /// `thread` must end before this object does.
    DesktopMicrophone(IClock& clock, AudioThread& thread) : _clock(clock), _thread(thread) {}

    [[nodiscard]] static bool isPresent();

    /// The desktop asks for no permission and has no privacy settings.
    [[nodiscard]] bool isMuted() const override { return false; }
    void showPrivacySettings() override {}

private:
    void startCapture() override;
    void open();
    void close();
    void receive(std::span<const float> samples);
    void watchDevice();

    IClock& _clock;
    AudioThread& _thread;
    /// The rate of the open stream; 0 while there is none.
    int _openRate = 0;
    bool _hasDelivered = false;
    /// The owner of all that belongs to the open stream, samples on their way included.
    Owner _stream;
    /// Where samples cross to the application's thread.
    QObject _inbox;
};

} // namespace fretzel
