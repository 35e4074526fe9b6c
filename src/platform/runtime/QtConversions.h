#pragma once

// For the platform's own source files only: the layers above never see Qt.

#include "platform/runtime/Bytes.h"

#include <QByteArray>
#include <QString>

namespace fretzel {

[[nodiscard]] inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

[[nodiscard]] inline QByteArray toQByteArray(std::string_view text) {
    return {text.data(), static_cast<qsizetype>(text.size())};
}

[[nodiscard]] inline Bytes fromQByteArray(const QByteArray& bytes) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    return {first, first + bytes.size()};
}

} // namespace fretzel
