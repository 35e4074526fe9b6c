#pragma once

#include "utils/JsonUtil.h"

/// Records as the server sends them.
namespace fretzel::test::SampleRecords {

/// The answer of a profile fetch: a note is worth 10 points and a chord 20, half of them for the hit.
Json profile(const std::string& email, const std::string& password);

/// "Basics", "Songs" and "My Progress".
Json categories();

/// The courses 1 to 3 of "Basics" and 4 to 6 of "Songs". Course 1 is under way, 4 is an "F2" tile, 5 an "F1"
/// tile, and 6 the last course.
Json courses();

/// Three lessons with the ids courseId × 100 + 1, 2 and 3, each of four elements from 2 s to 5 s: single
/// notes with a tip and slower tempos, a practice lesson, and chords to end the course.
Json tracks(int courseId);

Json leaders();

} // namespace fretzel::test::SampleRecords
