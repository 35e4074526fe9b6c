#pragma once

// Conversions to and from Qt's types, for the platform layer's own source files.

#include "platform/runtime/Geometry.h"

#include <QColor>
#include <QRectF>

namespace fretzel {

inline QPointF toQt(Point point) {
    return {point.x, point.y};
}

inline QRectF toQt(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

inline QColor toQtColor(Color color, double alpha = 1) {
    QColor result = QColor::fromRgb(color);
    result.setAlphaF(static_cast<float>(alpha));
    return result;
}

inline Point fromQt(QPointF point) {
    return {point.x(), point.y()};
}

inline Rect fromQt(const QRectF& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

} // namespace fretzel
