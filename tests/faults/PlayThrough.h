#pragma once

#include <string_view>

namespace fretzel::test {

/// Builds `notation` for the current track and runs the lesson to its end, leaping from element to element.
/// At each stop the engine hears an open high e and an E minor chord. Expects every element to end as one hit
/// or as a miss, and answers how many were hit.
int playThrough(std::string_view notation);

} // namespace fretzel::test
