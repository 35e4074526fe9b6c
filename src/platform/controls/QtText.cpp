/*
 * Sets a text item's font, colour and alignment through its properties, by name. The alignment
 * table is indexed by the format's align value, so its order must match that enumeration; an index
 * beyond it throws.
 */
#include "platform/controls/QtText.h"

#include "platform/display/Fonts.h"
#include "platform/runtime/QtGeometry.h"

#include <QFont>
#include <QQuickItem>

#include <array>

namespace fretzel {

void applyTextFormat(QQuickItem& textItem, const TextFormat& format) {
    static constexpr std::array<int, 4> ALIGNMENTS{Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight,
                                                   Qt::AlignJustify};
    textItem.setProperty("font", fontFor(format));
    textItem.setProperty("color", toQtColor(format.color));
    textItem.setProperty("horizontalAlignment", ALIGNMENTS.at(static_cast<std::size_t>(format.align)));
}

} // namespace fretzel
