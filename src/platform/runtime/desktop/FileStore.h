#pragma once

#include "platform/runtime/IKeyValueStore.h"

#include <filesystem>
#include <memory>

namespace fretzel {

/// A key-value store in one JSON file.
class FileStore final : public IKeyValueStore {
public:
    /// A damaged file is set aside under another name, and the store starts empty. Null when the file is
    /// there but can be neither used nor set aside, since a flush would destroy it.
    [[nodiscard]] static std::unique_ptr<FileStore> open(const std::filesystem::path& file);

    FileStore(std::filesystem::path file, nlohmann::json values);

    bool flush() override;

private:
    std::filesystem::path _file;
    /// What the file holds.
    std::string _written;
};

} // namespace fretzel
