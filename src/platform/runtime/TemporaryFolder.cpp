/*
 * Holds a QTemporaryDir behind a pointer, so the constructor and destructor stand here, where that
 * type is complete.
 */
#include "platform/runtime/TemporaryFolder.h"

#include <QFile>
#include <QTemporaryDir>

namespace fretzel {

TemporaryFolder::TemporaryFolder() : _folder(std::make_unique<QTemporaryDir>()) {}

TemporaryFolder::~TemporaryFolder() = default;

std::filesystem::path TemporaryFolder::path() const {
    return QFile::encodeName(_folder->path()).toStdString();
}

} // namespace fretzel
