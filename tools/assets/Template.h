#pragma once

#include "assets/Expression.h"

#include <QStringList>

#include <vector>

namespace fretzel::assets {

/// The text of a file with its `${...}` filled in and its `@let`, `@for`, `@if` and `@include` lines carried
/// out (see assets/README.md). Throws std::runtime_error, naming the file and the line.
QString expandTemplate(const QString& path, const Variables& variables);

/// The words of each line of an expanded template that is neither empty nor a `#` comment.
std::vector<QStringList> readRows(const QString& path, const Variables& variables);

/// `variables` with words of the form `name=value` set over them.
Variables withAssignments(Variables variables, const QStringList& words);

} // namespace fretzel::assets
