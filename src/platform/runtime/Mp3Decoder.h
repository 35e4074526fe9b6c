#pragma once

#include "platform/runtime/Sound.h"

struct mpg123_handle_struct;

namespace fretzel {

/// Decodes an MP3 in memory, piece by piece, to interleaved stereo floats at the file's own rate.
class Mp3Decoder {
public:
    static constexpr int CHANNELS = 2;

    /// The sound that `mp3` holds, measured without decoding it; null when the bytes are no MP3.
    [[nodiscard]] static SoundPtr open(Bytes mp3);

    /// `mp3` must outlive the decoder.
    explicit Mp3Decoder(ByteView mp3);
    ~Mp3Decoder();
    Mp3Decoder(const Mp3Decoder&) = delete;
    Mp3Decoder& operator=(const Mp3Decoder&) = delete;

    /// In Hz; 0 when the bytes are no MP3.
    [[nodiscard]] int rate() const { return _rate; }

    void seek(Milliseconds position);

    /// Fills `samples` and tells how many it wrote: fewer only at the end of the sound.
    std::size_t read(std::span<float> samples);

    /// What the decoding library reads from.
    struct Input {
        ByteView bytes;
        std::size_t offset = 0;
    };

private:
    Input _input;
    mpg123_handle_struct* _handle;
    int _rate = 0;
};

} // namespace fretzel
