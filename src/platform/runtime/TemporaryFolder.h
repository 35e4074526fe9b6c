#pragma once

#include <filesystem>
#include <memory>

class QTemporaryDir;

namespace fretzel {

/// A new, private folder that is removed with its content when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();

    /// Empty when no folder could be made.
    [[nodiscard]] std::filesystem::path path() const;

private:
    std::unique_ptr<QTemporaryDir> _folder;
};

} // namespace fretzel
