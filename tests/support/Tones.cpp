/*
 * Makes sine waves, and turns samples into MP3 bytes by writing raw PCM to a temporary folder and
 * running an outside encoder on it.
 */
#include "support/Tones.h"

#include "platform/runtime/Files.h"
#include "platform/runtime/TemporaryFolder.h"

#include <QProcess>

#include <cmath>
#include <numbers>

namespace fretzel::test {

std::vector<float> sineTone(double hertz, int rate, double seconds, double amplitude) {
    std::vector<float> samples(static_cast<std::size_t>(std::lround(rate * seconds)));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(
            amplitude * std::sin(2 * std::numbers::pi * hertz * static_cast<double>(i) / rate));
    return samples;
}

Bytes encodeMp3(std::span<const float> samples, int rate) {
    Bytes pcm;
    for (const float sample : samples) {
        // Scales -1..1 to 16 bits, low byte first: -1 becomes -32767, or 0x8001, stored as 01 80.
        // Samples beyond that range would wrap round.
        const auto value = static_cast<std::uint16_t>(std::lround(sample * INT16_MAX));
        pcm.push_back(static_cast<std::uint8_t>(value));
        pcm.push_back(static_cast<std::uint8_t>(value >> 8U));
    }
    const TemporaryFolder folder;
    const auto input = folder.path() / "sound.raw";
    const auto output = folder.path() / "sound.mp3";
    Files::write(input, pcm);
    QProcess lame;
    // Raw input has no header, so mono and the rate must be told; `-s` takes kilohertz, 44.1 for
    // 44100.
    lame.start("lame", {"--quiet", "-r", "-m", "m", "-b", "128", "-s", QString::number(rate / 1000.0),
                        input.c_str(), output.c_str()});
    lame.waitForFinished();
    return Files::read(output).value();
}

} // namespace fretzel::test
