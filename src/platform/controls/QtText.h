#pragma once

#include "platform/display/TextFormat.h"

class QQuickItem;

namespace fretzel {

/// Gives one of Qt Quick's text items the font, colour and alignment of `format`.
void applyTextFormat(QQuickItem& textItem, const TextFormat& format);

} // namespace fretzel
