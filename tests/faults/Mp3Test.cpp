#include "faults/MutatedInputs.h"
#include "platform/runtime/Mp3Decoder.h"
#include "support/Tones.h"

#include <gtest/gtest.h>

namespace fretzel::test {
namespace {

using namespace std::string_view_literals;

// clang-format off
constexpr std::string_view WORDS[] = {
    "\xFF\xFB\x90\x00"sv, "\xFF\xFB\x00\xC0"sv, "\xFF\xE3\x18\xC4"sv, "\xFF\xFD\x90\x00"sv, // frame headers
    "ID3\x04\0\0\0\0\0\x20"sv, "ID3\x03\0\0\x7F\x7F\x7F\x7F"sv, "TAG", "APETAGEX", "Xing", "RIFF",
    "\xFF\xFF\xFF\xFF", "\0\0\0\0"sv};
// clang-format on

/// The frame that tells the length and the encoder's delay lies in these first bytes.
constexpr std::size_t HEAD_SIZE = 200;

std::string toneAt(int rate) {
    return std::string(asText(encodeMp3(sineTone(440, rate, 0.2), rate)));
}

/// Decodes from `position` on as the speaker does, and answers how long that sounds.
Milliseconds play(const Sound& sound, Milliseconds position) {
    Mp3Decoder decoder(sound.mp3);
    decoder.seek(position);
    std::vector<float> samples(4096);
    std::size_t total = 0;
    for (std::size_t count = samples.size(); count == samples.size(); total += count) {
        count = decoder.read(samples);
        // One look at each piece is enough: the filter bank spreads a bad value over hundreds of samples.
        EXPECT_TRUE(count == 0 || std::isfinite(samples[count - 1]));
    }
    return Seconds(static_cast<double>(total) / Mp3Decoder::CHANNELS / decoder.rate());
}

TEST(MutatedMp3, IsRefusedOrSoundsNoLongerThanItsLength) {
    const std::array files{toneAt(44100), toneAt(22050)};

    const auto make = [&](Mutator& mutator) {
        const std::string& file = mutator.pick(files);
        const std::size_t damaged = mutator.oneIn(2) ? HEAD_SIZE : file.size();
        return mutator.mutateBytes(file.substr(0, damaged), WORDS) + file.substr(damaged);
    };
    const auto feed = [](const std::string& file) {
        const SoundPtr sound = Mp3Decoder::open(toBytes(file));
        if (!sound)
            return false;
        // The length ends the lesson, so a damaged header must not make hours of a few kilobytes.
        constexpr double LOWEST_BYTES_PER_MS = 1;
        EXPECT_LE(sound->length.count(), static_cast<double>(file.size()) / LOWEST_BYTES_PER_MS);
        EXPECT_LE(play(*sound, {}).count(), sound->length.count() + 1);
        EXPECT_LE(play(*sound, sound->length / 2).count(), sound->length.count() + 1);
        return true;
    };
    MutatedInputs{"mp3", 1000, make, feed}.run();
}

} // namespace
} // namespace fretzel::test
