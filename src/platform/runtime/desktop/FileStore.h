#pragma once

#include "platform/runtime/IKeyValueStore.h"

#include <filesystem>
#include <memory>

namespace fretzel {

/// A key-value store in one JSON file.
class FileStore final : public IKeyValueStore {
public:
    /// A damaged file is set aside under another name, and the store starts empty. When the file is there
    /// but can be neither read nor set aside (a folder in its place, no permission), a flush would destroy
    /// it: then the store starts empty and keeps its values in memory for the run, and one diagnostic line
    /// says why. Never null.
    [[nodiscard]] static std::unique_ptr<FileStore> open(const std::filesystem::path& file);

    /// With an empty path the store lives in memory alone, and every flush fails.
    FileStore(std::filesystem::path file, nlohmann::json values);

    bool flush() override;

private:
    std::filesystem::path _file;
    /// What the file holds.
    std::string _written;
};

} // namespace fretzel
