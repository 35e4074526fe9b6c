/*
 * Derives the frame from the total time played, not from the number of updates, so a long gap
 * skips frames.
 */
#include "platform/display/FrameClip.h"

#include <cmath>

namespace fretzel {

FrameClip::FrameClip(Textures frames, double fps) : _fps(fps) {
    setFrames(std::move(frames));
}

void FrameClip::stop() {
    _playing = false;
    rewind();
}

void FrameClip::advanceTime(Seconds passed) {
    if (!_playing)
        return;
    _time += passed;
    // At 12 frames a second, 0.5 seconds gives 6; a looping clip of 4 frames then shows index 2.
    const auto elapsedFrames = static_cast<std::size_t>(_time.count() * _fps);
    if (_loop || elapsedFrames < _frames.size()) {
        showFrame(elapsedFrames);
        return;
    }
    _playing = false;
    showFrame(_frames.size() - 1);
    completed.dispatch();
}

void FrameClip::setFrames(Textures frames) {
    _frames = std::move(frames);
    rewind();
}

void FrameClip::showFrame(std::size_t index) {
    // Also keeps the remainder below from dividing by zero.
    if (_frames.empty())
        return;
    _currentFrame = index % _frames.size();
    setTexture(_frames[_currentFrame]);
}

void FrameClip::rewind() {
    _time = {};
    showFrame(0);
}

} // namespace fretzel
