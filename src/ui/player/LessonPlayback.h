#pragma once

/// Stops and starts the lesson's time. That is the backing track, except during a practice wait, when the
/// track stands still and the wait's countdown runs in its place. Without a backing track nothing happens.
namespace fretzel::LessonPlayback {

[[nodiscard]] bool isRunning();
void pause();
void resume();

/// How much of the backing track has been played, in whole percent.
[[nodiscard]] int progress();
/// Whether any of it has.
[[nodiscard]] bool hasBegun();

} // namespace fretzel::LessonPlayback
