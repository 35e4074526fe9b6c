#pragma once

#include "context/AppContext.h"
#include "model/UserTrack.h"

/// The way through a course that the lesson list shows: which lesson comes next, which are open, and the
/// picture of each stop. The marks live on the lessons, so they last until the course is loaded again.
namespace fretzel::LessonPath {

/// Marks the first lesson that is not passed, or else the first row, as the one to play, and appends the
/// certificate row unless there is one.
void markRows(AppContext::Tracks& rows, const std::string& courseTitle);

/// Leaves the lesson of that id as the only marked one.
void markPlaying(const AppContext::Tracks& rows, const std::string& trackId);

[[nodiscard]] bool isPassed(const UserTrack& row);
/// Whether the user may choose the row.
[[nodiscard]] bool isAvailable(const UserTrack& row);

/// The name of the row's picture in the player atlas.
[[nodiscard]] std::string_view pictureName(const UserTrack& row, bool isCertified);

} // namespace fretzel::LessonPath
