#pragma once

namespace fretzel::test {

/// Plays the current lesson, which must be the first of a sample course. It earns 15 points for hits, 7.2 for
/// accuracy, 5.7 for feel and a bonus of 5: 32.9 of 40, or 82 %.
void hitThreeOfFourNotes();

} // namespace fretzel::test
