#include "platform/runtime/desktop/FileStore.h"

#include "platform/runtime/Files.h"
#include "platform/runtime/JsonText.h"
#include "platform/runtime/Log.h"

namespace fretzel {
namespace {

/// Deeper than any answer of the server that is cached in the store.
constexpr int MAX_DEPTH = 128;

/// For a file that is there but that a flush would destroy, since it could not be read or set aside: the
/// values last for the run, as on a disk that cannot be written.
std::unique_ptr<FileStore> keptInMemory(const std::filesystem::path& file, const std::string& reason) {
    trace("[Store] ", file, ' ', reason, "; keeping the store in memory for this run");
    return std::make_unique<FileStore>(std::filesystem::path(), nlohmann::json::object());
}

bool setAside(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::path aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside, error); ++number)
        aside = file.string() + ".damaged-" + std::to_string(number);
    trace("[Store] ", file, " is damaged; moving it to ", aside);
    std::filesystem::rename(file, aside, error);
    return !error;
}

} // namespace

std::unique_ptr<FileStore> FileStore::open(const std::filesystem::path& file) {
    std::error_code error;
    if (std::filesystem::exists(file, error)) {
        const auto content = Files::read(file);
        if (!content)
            return keptInMemory(file, "cannot be read");
        if (auto values = JsonText::parse(asText(*content), MAX_DEPTH); values && values->is_object())
            return std::make_unique<FileStore>(file, std::move(*values));
        if (!setAside(file))
            return keptInMemory(file, "cannot be set aside");
    }
    if (error)
        return keptInMemory(file, "cannot be looked for: " + error.message());
    return std::make_unique<FileStore>(file, nlohmann::json::object());
}

FileStore::FileStore(std::filesystem::path file, nlohmann::json values)
    : _file(std::move(file)), _written(JsonText::dump(values)) {
    _values = std::move(values);
}

bool FileStore::flush() {
    if (_file.empty())
        return false;
    auto text = JsonText::dump(_values);
    if (text != _written && !Files::write(_file, toBytes(text))) {
        trace("[Store] Cannot write ", _file);
        return false;
    }
    _written = std::move(text);
    return true;
}

} // namespace fretzel
