/*
 * Checks how lesson texts become the application's notation, and that a mistake is reported with
 * the line it stands on. Both tests go through notationOf(), which supplies the tempo and a chord
 * book with the single chord E5.
 */
#include "courses/Music.h"

#include <gmock/gmock.h>

#include <sstream>

namespace fretzel::test {
namespace {

using namespace fretzel::server;

std::string notationOf(const std::string& lesson) {
    const ChordBook chords(TextFile("chords", std::istringstream("E5: 022xxx -23---")));
    return Music(TextFile("lesson", std::istringstream("bpm: 60\n" + lesson)), chords).notation();
}

// A beat lasts 1000 ms, so the third of four slots falls on 8300 + 2000 = 10300. In the shuffled
// bar of eight slots the second comes two thirds into the beat, at 8967 and not at 8800.
TEST(MusicTest, TurnsBarsIntoTheApplicationsNotation) {
    // At 60 beats a minute the first bar of four begins at 8300 ms, and the first of three at 6300 ms.
    const std::pair<const char*, const char*> cases[] = {
        {"bar: C | 1/0 . 2/3 .", "8300 m:8300 1{0} |,,,0:10300 2{3} |A,,,0:"},
        {"bar: E | E5:^", "8300 m:8300 6{0} |,,up,0 5{2} |M,,up,0 4{2} |A,,up,0:"},
        {"position: 5\nbar: Am7 | 1/8:m 3/7:1v", "8300 m:8300 1{8} |C,M,,0:10300 3{7} |I,,down,0:"},
        {"beats: 3\nbar: C | . . 1/0\nbar: C | ~ ~ .", "6300 m:8300 1{0} |,,,2900:9300 m:"},
        {"groove: shuffle\nbar: Bb7 | . 1/0 . . . . . .", "8300 m:8967 1{0} |,,,0:"},
        {"times: 2\nbar: F#m | 1/0", "8300 m:8300 1{0} |,,,0:12300 m:12300 1{0} |,,,0:"},
    };
    for (const auto& [lesson, notation] : cases)
        EXPECT_EQ(notationOf(lesson), notation) << lesson;
}

TEST(MusicTest, NamesTheLineOfAMistake) {
    // Each entry is a lesson of one line with one mistake.
    for (const char* mistake :
         {"bar: C | 7/0", "bar: C | 1/16", "bar: C | 1", "bar: C | Em", "bar: C | 1/0:z", "bar: C | E5:2",
          "bar: C | 1/0 . ~", "bar: H | 1/0", "bar: Cmaj | 1/0", "bar: 1/0", "bar: C |", "bar: C | . .",
          "beats: 5", "groove: polka", "  bar: C | 1/0", "just words"})
        EXPECT_THAT([&] { notationOf(mistake); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("lesson:2: ")))
            << mistake;
}

} // namespace
} // namespace fretzel::test
