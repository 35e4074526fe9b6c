/*
 * Writes the content to a draft beside the target, forces it to disk and then renames it into
 * place.
 */
#include "store/WholeFile.h"

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace fretzel::server {

void writeWholeFile(const std::filesystem::path& path, std::string_view content) {
    // The same folder means the same file system, which an atomic rename needs. A draft left by a
    // failure is overwritten next time.
    const auto draft = path.parent_path() / ("." + path.filename().string() + ".draft");
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(draft.c_str(), "wb"), std::fclose);
    if (!file || std::fwrite(content.data(), 1, content.size(), file.get()) != content.size() ||
        std::fflush(file.get()) != 0 || fsync(fileno(file.get())) != 0)
        throw std::runtime_error("cannot write " + path.string());
    std::filesystem::rename(draft, path);
}

} // namespace fretzel::server
