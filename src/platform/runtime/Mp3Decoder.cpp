/*
 * Lets mpg123 decode from memory through two callbacks that share an `Input`, a view with an
 * offset. The constructor opens the stream and sets `_rate` only if that works and the first frame
 * is layer III, so a rate of 0 marks a failure.
 */
#include "platform/runtime/Mp3Decoder.h"

#include <mpg123.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace fretzel {
namespace {

/// A stream that changes its format midway is cut there, so that one rate holds throughout.
constexpr long FLAGS = MPG123_QUIET | MPG123_GAPLESS | MPG123_SKIP_ID3V2 | MPG123_NO_FRANKENSTEIN;
constexpr int MP3_LAYER = 3;

// At the end of the input the piece is empty, and the returned 0 tells mpg123 so.
mpg123_ssize_t readInput(void* handle, void* buffer, std::size_t size) {
    auto& input = *static_cast<Mp3Decoder::Input*>(handle);
    const auto piece = input.bytes.subspan(input.offset, std::min(size, input.bytes.size() - input.offset));
    std::ranges::copy(piece, static_cast<std::uint8_t*>(buffer));
    input.offset += piece.size();
    return static_cast<mpg123_ssize_t>(piece.size());
}

// Returns the new offset from the start: in 1000 bytes, -128 from `SEEK_END` gives 872. The end
// itself is allowed but nothing past it, which keeps the `subspan` in `readInput` within range.
off_t seekInput(void* handle, off_t offset, int whence) {
    auto& input = *static_cast<Mp3Decoder::Input*>(handle);
    const auto size = static_cast<off_t>(input.bytes.size());
    if (whence != SEEK_SET)
        offset += whence == SEEK_END ? size : static_cast<off_t>(input.offset);
    if (offset < 0 || offset > size)
        return -1;
    input.offset = static_cast<std::size_t>(offset);
    return offset;
}

void allowStereoFloatsOnly(mpg123_handle* handle) {
    mpg123_format_none(handle);
    mpg123_format2(handle, 0, MPG123_STEREO, MPG123_ENC_FLOAT_32);
}

} // namespace

SoundPtr Mp3Decoder::open(Bytes mp3) {
    Milliseconds length{};
    // The scan walks through the whole stream, so the length is counted, not estimated. The
    // decoder only views `mp3` and is gone before the bytes are moved out below.
    if (const Mp3Decoder decoder(mp3); decoder._rate > 0 && mpg123_scan(decoder._handle) == MPG123_OK)
        length = Seconds(static_cast<double>(mpg123_length(decoder._handle)) / decoder._rate);
    if (length <= Milliseconds::zero())
        return nullptr;
    return std::make_shared<const Sound>(Sound{std::move(mp3), length});
}

Mp3Decoder::Mp3Decoder(ByteView mp3) : _input{mp3}, _handle(mpg123_new(nullptr, nullptr)) {
    mpg123_param(_handle, MPG123_ADD_FLAGS, FLAGS, 0);
    allowStereoFloatsOnly(_handle);
    mpg123_replace_reader_handle(_handle, readInput, seekInput, nullptr);
    long rate = 0;
    mpg123_frameinfo frame{};
    if (mpg123_open_handle(_handle, &_input) == MPG123_OK &&
        mpg123_getformat(_handle, &rate, nullptr, nullptr) == MPG123_OK &&
        mpg123_info(_handle, &frame) == MPG123_OK && frame.layer == MP3_LAYER)
        _rate = static_cast<int>(rate);
}

Mp3Decoder::~Mp3Decoder() {
    mpg123_delete(_handle);
}

void Mp3Decoder::seek(Milliseconds position) {
    // mpg123 counts in samples per channel: 1500 ms at 44100 Hz is 66150.
    mpg123_seek(_handle, std::lround(Seconds(position).count() * _rate), SEEK_SET);
}

std::size_t Mp3Decoder::read(std::span<float> samples) {
    std::size_t bytes = 0;
    mpg123_read(_handle, samples.data(), samples.size_bytes(), &bytes);
    return bytes / sizeof(float);
}

} // namespace fretzel
