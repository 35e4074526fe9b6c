#pragma once

#include <QString>

#include <stdexcept>

namespace fretzel::assets {

/// Ends the tool's run with a message for whoever edits the sources.
[[noreturn]] inline void fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

} // namespace fretzel::assets
