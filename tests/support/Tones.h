#pragma once

#include "platform/runtime/Bytes.h"

namespace fretzel::test {

[[nodiscard]] std::vector<float> sineTone(double hertz, int rate, double seconds, double amplitude = 0.5);

/// Mono samples as an MP3 file, made by the `lame` program.
[[nodiscard]] Bytes encodeMp3(std::span<const float> samples, int rate);

} // namespace fretzel::test
