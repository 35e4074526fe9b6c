#pragma once

#include "platform/runtime/Bytes.h"

#include <optional>
#include <vector>

namespace fretzel::replay {

/// Mono sound, with samples from -1 to 1.
struct Recording {
    /// None unless `file` is a WAV file of 16-bit mono PCM. A file that was cut short gives what it holds.
    [[nodiscard]] static std::optional<Recording> fromWav(ByteView file);

    std::uint32_t rate = 0;
    std::vector<float> samples;
};

} // namespace fretzel::replay
