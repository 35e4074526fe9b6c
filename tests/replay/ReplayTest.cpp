/*
 * Runs the replay command on sound files made on the spot and checks its JSON report or its error
 * text. A GuitarTake supplies the samples, wav() wraps them in a WAV header, and the fixture
 * writes the result to its temporary folder and passes the path on. Successful runs go through
 * report(), which expects exit code 0; the last test calls replay::run itself to see the failures.
 * Times are in milliseconds from the start of the take.
 */
#include "replay/Replay.h"

#include "platform/runtime/Files.h"
#include "platform/runtime/TemporaryFolder.h"
#include "support/GuitarTake.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace fretzel::test {
namespace {

using namespace testing;

// Puts the lowest byte first; the cast drops all but 8 bits of the shifted value. For -1 every
// byte comes out as 0xFF.
std::string littleEndian(long value, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i)
        text += static_cast<char>(value >> 8 * i);
    return text;
}

/// As a recorder writes it to a pipe: the lengths unknown, and an odd-sized chunk before the sound.
std::string wav(int rate, std::span<const float> samples, int channels = 1) {
    // RIFF chunks start at even offsets, so the 3-byte "note" chunk is followed by one pad byte,
    // the dot. A reader that skips exactly 3 bytes would miss "data".
    std::string file = "RIFF" + littleEndian(-1, 4) + "WAVEfmt " + littleEndian(16, 4) + littleEndian(1, 2) +
                       littleEndian(channels, 2) + littleEndian(rate, 4) + littleEndian(2 * rate, 4) +
                       littleEndian(2, 2) + littleEndian(16, 2) + "note" + littleEndian(3, 4) + "odd." +
                       "data" + littleEndian(-1, 4);
    // Samples must lie within -1 to 1: a larger one would wrap round in its two bytes instead of
    // being clipped.
    for (const float sample : samples)
        file += littleEndian(std::lround(sample * 32767), 2);
    return file;
}

class ReplayTest : public Test {
protected:
    std::string file(const std::string& name, std::string_view content) {
        EXPECT_TRUE(Files::write(_folder.path() / name, toBytes(content)));
        return _folder.path() / name;
    }

    static nlohmann::json report(const std::vector<std::string>& arguments) {
        std::ostringstream out;
        EXPECT_EQ(replay::run(arguments, out, std::cerr), 0);
        return nlohmann::json::parse(out.str());
    }

private:
    TemporaryFolder _folder;
};

TEST_F(ReplayTest, ReportsHitsMissesAndThePercentage) {
    GuitarTake take(44100, 3000);
    // Of the two notes in the lesson only the first is played, so the second must be reported as a
    // miss.
    take.note(1000, 3, 2);
    const auto result = report(
        {"lesson", file("notes.txt", "1000 3{2}:2000 3{2}\n"), file("take.wav", wav(44100, take.samples()))});

    ASSERT_EQ(result.at("elements").size(), 2);
    const auto& hit = result["elements"][0];
    EXPECT_EQ(hit.at("time"), 1000);
    const int lateness = hit.at("hit_time").get<int>() - 1000;
    EXPECT_THAT(lateness, AllOf(Gt(0), Lt(120)));
    // Accuracy drops one point per 4.5 ms of lateness: 45 ms late gives 90.
    EXPECT_NEAR(hit.at("accuracy"), 100 - lateness / 4.5, 0.05);
    EXPECT_GT(hit.at("feel"), 0.97);
    EXPECT_EQ(result["elements"][1], R"({"time": 2000, "hit_time": null, "accuracy": 0, "feel": 0})"_json);
    EXPECT_NEAR(result.at("percentage"), 48, 2);
}

TEST_F(ReplayTest, ReportsTunerReadingsAtTheirPlaceInTheFile) {
    GuitarTake take(8000, 3200);
    // The note starts at 500 and rings for 2700 ms, so it still sounds up to the last reading at
    // 3200.
    take.note(500, 6, 0, {.ringMs = 2700});
    const auto readings = report({"tuner", file("take.wav", wav(8000, take.samples()))}).at("readings");

    ASSERT_FALSE(readings.empty());
    EXPECT_GT(readings.front().at("time"), 500);
    EXPECT_EQ(readings.back(), R"({"time": 3200, "hz": 82.52, "note": "E"})"_json);
}

TEST_F(ReplayTest, ReportsEachAttackWhereItsFrameStarts) {
    GuitarTake take(44100, 3000);
    take.note(500, 5, 0, {.ringMs = 2400}).note(1700, 2, 1);
    const auto attacks = report({"attacks", file("take.wav", wav(44100, take.samples()))}).at("attacks");

    ASSERT_EQ(attacks.size(), 2) << attacks;
    // 1024 samples at 44.1 per millisecond last about 23.2 ms, so an attack may be reported that
    // much early, but not late.
    constexpr double FRAME_MS = 1024 / 44.1;
    EXPECT_THAT(attacks[0].get<double>(), AllOf(Ge(500 - FRAME_MS), Le(500)));
    EXPECT_THAT(attacks[1].get<double>(), AllOf(Ge(1700 - FRAME_MS), Le(1700)));
}

TEST_F(ReplayTest, ExplainsWhatItCannotUseInOneLine) {
    // Cutting at 27 bytes ends the file inside the sample rate, which fills bytes 24 to 27.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"lesson", "take.wav"}, "expected"},
        {{"tuner", "no/such.wav"}, "cannot read no/such.wav"},
        {{"lesson", "no/such.txt", file("good.wav", wav(44100, {}))}, "cannot read no/such.txt"},
        {{"tuner", file("empty.wav", "")}, "not a 16-bit mono WAV"},
        {{"tuner", file("cut.wav", wav(8000, {}).substr(0, 27))}, "not a 16-bit mono WAV"},
        {{"tuner", file("stereo.wav", wav(8000, {}, 2))}, "not a 16-bit mono WAV"},
        {{"tuner", file("fast.wav", wav(44100, {}))}, "44100 Hz, not 8000 Hz"},
        {{"attacks", file("slow.wav", wav(8000, {}))}, "8000 Hz, not 44100 Hz"},
        {{"lessons", "no/such/folder"}, "no/such/folder"},
    };
    for (const auto& [arguments, reason] : cases) {
        std::ostringstream out;
        std::ostringstream errors;
        EXPECT_NE(replay::run(arguments, out, errors), 0) << reason;
        EXPECT_EQ(out.str(), "");
        EXPECT_THAT(errors.str(), HasSubstr(reason));
        // The first line break must also be the last character. Empty text would pass this too, as
        // both sides become npos, but the check above rules it out.
        EXPECT_EQ(errors.str().find('\n'), errors.str().size() - 1);
    }
}

} // namespace
} // namespace fretzel::test
