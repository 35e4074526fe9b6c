#pragma once

#include <string>

/// The outcome of the current lesson.
namespace fretzel::LessonResult {

/// The score so far, in whole percent.
[[nodiscard]] int scorePercentage();

/// Books a lesson that was played to its end: posts the score, keeps it as the previous result and as the
/// top score if it is one, and reports it with the tempo button's text.
void submit(const std::string& tempoText);

} // namespace fretzel::LessonResult
