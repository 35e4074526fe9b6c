/*
 * Names the byte containers and converts between bytes and text, copying in one direction and
 * merely viewing in the other.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace fretzel {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

[[nodiscard]] inline Bytes toBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

/// The same memory, seen as text.
[[nodiscard]] inline std::string_view asText(ByteView bytes) {
    // Valid only while the bytes are.
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace fretzel
