#pragma once

#include <filesystem>
#include <string_view>

namespace fretzel::server {

/// Writes a file that appears whole or not at all. Throws `std::runtime_error` on failure.
void writeWholeFile(const std::filesystem::path& path, std::string_view content);

} // namespace fretzel::server
