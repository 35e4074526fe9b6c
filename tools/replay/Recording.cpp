/*
 * Reads a WAV file by walking its chunks for the format and the samples. All reads go through
 * `slice`, which cuts at the end of the bytes, so a short file yields shorter views instead of
 * reads out of range.
 */
#include "replay/Recording.h"

#include <algorithm>

namespace fretzel::replay {
namespace {

constexpr std::size_t FILE_HEADER_SIZE = 12;
constexpr std::size_t CHUNK_HEADER_SIZE = 8;
constexpr std::uint32_t PCM = 1;
/// The real format then follows in the chunk's extension.
constexpr std::uint32_t EXTENSIBLE = 0xFFFE;
constexpr float FULL_SCALE = 32768;

/// As much of the stretch as there is.
ByteView slice(ByteView bytes, std::size_t offset, std::size_t count) {
    // The offset is clamped first, because subspan must not start past the end.
    bytes = bytes.subspan(std::min(offset, bytes.size()));
    return bytes.first(std::min(count, bytes.size()));
}

// The lowest byte comes first: 0x44 0xAC gives 0xAC44, or 44100. Bytes past the end count as zero.
std::uint32_t littleEndian(ByteView bytes, std::size_t offset, std::size_t count) {
    std::uint32_t value = 0;
    int shift = 0;
    for (const std::uint32_t byte : slice(bytes, offset, count)) {
        value |= byte << shift;
        shift += 8;
    }
    return value;
}

std::optional<ByteView> findChunk(ByteView file, std::string_view name) {
    for (std::size_t offset = FILE_HEADER_SIZE; offset + CHUNK_HEADER_SIZE <= file.size();) {
        const std::size_t size = littleEndian(file, offset + 4, 4);
        if (asText(slice(file, offset, 4)) == name)
            return slice(file, offset + CHUNK_HEADER_SIZE, size);
        // Chunks are padded to an even length that `size` leaves out: a size of 5 moves on by 8 +
        // 5 + 1 = 14.
        offset += CHUNK_HEADER_SIZE + size + size % 2;
    }
    return std::nullopt;
}

bool isMonoPcm16(ByteView format) {
    const std::uint32_t tag = littleEndian(format, 0, 2);
    const std::uint32_t encoding = tag == EXTENSIBLE ? littleEndian(format, 24, 2) : tag;
    const std::uint32_t channels = littleEndian(format, 2, 2);
    const std::uint32_t bits = littleEndian(format, 14, 2);
    return encoding == PCM && channels == 1 && bits == 16;
}

} // namespace

std::optional<Recording> Recording::fromWav(ByteView file) {
    if (asText(slice(file, 0, 4)) != "RIFF" || asText(slice(file, 8, 4)) != "WAVE")
        return std::nullopt;
    const auto format = findChunk(file, "fmt ");
    const auto data = findChunk(file, "data");
    if (!format || !data || !isMonoPcm16(*format))
        return std::nullopt;
    // Halving the size drops an odd last byte.
    Recording recording{littleEndian(*format, 4, 4), std::vector<float>(data->size() / 2)};
    // The cast restores the sign: 0x8000 becomes -32768 and so -1, while the highest sample stays
    // just below 1.
    for (std::size_t i = 0; i < recording.samples.size(); ++i)
        recording.samples[i] = static_cast<std::int16_t>(littleEndian(*data, 2 * i, 2)) / FULL_SCALE;
    return recording;
}

} // namespace fretzel::replay
