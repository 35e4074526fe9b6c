/*
 * Reads and writes whole files through Qt. The three readers differ only in how they form the path
 * and share `readAll`.
 */
#include "platform/runtime/Files.h"

#include "platform/runtime/QtConversions.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

namespace fretzel::Files {
namespace {

std::optional<Bytes> readAll(QFile file) {
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const auto content = file.readAll();
    // An empty result may be an empty file or a failed read; only the error state tells them
    // apart.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return fromQByteArray(content);
}

} // namespace

std::optional<Bytes> embedded(std::string_view path) {
    return readAll(QFile(":/" + toQString(path)));
}

std::optional<Bytes> packaged(std::string_view path) {
    return readAll(QFile(QCoreApplication::applicationDirPath() + '/' + toQString(path)));
}

std::optional<Bytes> read(const std::filesystem::path& path) {
    return readAll(QFile(path));
}

bool write(const std::filesystem::path& path, ByteView content) {
    std::error_code ignored; // A folder that is still missing makes the opening fail.
    std::filesystem::create_directories(path.parent_path(), ignored);
    QSaveFile file(QFile::decodeName(path.c_str()));
    const auto size = static_cast<qint64>(content.size());
    // The steps run in order and stop at the first failure, so `commit` replaces the old file only
    // after everything was written. Permissions are narrowed before any content goes in.
    return file.open(QIODevice::WriteOnly) &&
           file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
           (size == 0 || file.write(asText(content).data(), size) == size) && file.commit();
}

} // namespace fretzel::Files
