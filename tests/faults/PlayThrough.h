#pragma once

#include "core/PCP.h"

#include <array>
#include <string_view>

namespace fretzel::test {

/// The profiles of an open high e and of an E minor chord. Make them in the test that plays them: the first
/// profile after the engine's reset sets the bin spacing that every later one is matched by.
std::array<PCP, 2> heardChords();

/// Builds `notation` for the current track and runs the lesson to its end, leaping from element to element.
/// At each stop the engine hears the `heard` profiles. Expects every element to end as one hit or as a miss,
/// and answers how many were hit.
int playThrough(std::string_view notation, const std::array<PCP, 2>& heard = heardChords());

} // namespace fretzel::test
