#pragma once

#include <string>

/// What the player tells the analytics service about the current lesson and the open course.
namespace fretzel::LessonReports {

void lessonStarted();
/// To be sent while the backing track still has its position.
void lessonQuit();
/// `tempoText` is what the tempo button reads.
void lessonEnded(int scorePercentage, const std::string& tempoText);
/// The tempos are classes: 50, 75 or 100.
void tempoChanged(int from, int to, int progress);
void noInputPromptClosed(bool isTuner);

} // namespace fretzel::LessonReports
