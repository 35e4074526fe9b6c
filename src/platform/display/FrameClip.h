#pragma once

#include "platform/display/Image.h"
#include "platform/runtime/IClock.h"

namespace fretzel {

/// An image that shows a sequence of frames. It moves while it plays and is on an `AnimationClock`.
/// It starts out playing and looping.
class FrameClip : public Image {
public:
    static constexpr double DEFAULT_FPS = 12;

    explicit FrameClip(Textures frames, double fps = DEFAULT_FPS);

    void play() { _playing = true; }
    /// Stops at the first frame.
    void stop();
    [[nodiscard]] bool isPlaying() const { return _playing; }
    void setLoop(bool loop) { _loop = loop; }
    [[nodiscard]] std::size_t currentFrame() const { return _currentFrame; }

    void advanceTime(Seconds passed);

    /// Sent when a clip that does not loop has shown its last frame, on which it stays.
    Signal<> completed;

protected:
    [[nodiscard]] const Textures& frames() const { return _frames; }
    /// Replaces the frames and goes back to the first.
    void setFrames(Textures frames);

private:
    void showFrame(std::size_t index);
    void rewind();

    Textures _frames;
    double _fps;
    Seconds _time{};
    std::size_t _currentFrame = 0;
    bool _playing = true;
    bool _loop = true;
};

} // namespace fretzel
