#pragma once

#include <QHash>
#include <QString>

namespace fretzel::assets {

/// The named values that a template can use.
using Variables = QHash<QString, QString>;

/// The value of an arithmetic expression over numbers and variables: `+ - * / %`, `< > ==` (1 or 0),
/// brackets, and abs, floor, sqrt, sin, cos (degrees), min, max, pow and rand(seed) (0 to 1, repeatable).
/// Throws std::runtime_error for anything else.
double evaluate(const QString& expression, const Variables& variables);

} // namespace fretzel::assets
