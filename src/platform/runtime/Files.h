#pragma once

#include "platform/runtime/Bytes.h"

#include <filesystem>
#include <optional>

/// Whole files. A file that cannot be read gives nothing.
namespace fretzel::Files {

/// A file embedded in the program, such as "languages/en_us.xml".
[[nodiscard]] std::optional<Bytes> embedded(std::string_view path);

/// A file below the folder of the running program, such as "assets/sprites/general.xml".
[[nodiscard]] std::optional<Bytes> packaged(std::string_view path);

[[nodiscard]] std::optional<Bytes> read(const std::filesystem::path& path);

/// Replaces the file in one step, so that a crash leaves the old content or the new. Only the user can
/// read it. Makes missing folders, and tells whether it succeeded.
bool write(const std::filesystem::path& path, ByteView content);

} // namespace fretzel::Files
