#pragma once

#include <filesystem>

namespace fretzel::server {

/// The PEM files by which the server proves that it is the one at the loopback address.
struct Certificate {
    std::filesystem::path file;
    std::filesystem::path keyFile;

    /// The pair in `folder`; a self-signed one is made when there is none.
    static Certificate in(const std::filesystem::path& folder);
};

} // namespace fretzel::server
