/*
 * Sets two rows at the ends of the padded width, each centred on the full height, once the base
 * class has arranged.
 */
#include "platform/controls/Header.h"

namespace fretzel {

Header::Header() : _left(add<Container>(Layout::row())), _right(add<Container>(Layout::row(Align::End))) {}

void Header::arrange() {
    Container::arrange();
    const Rect area = contentArea();
    _left.setPosition(area.x, (height() - _left.height()) / 2);
    _right.setPosition(area.right() - _right.width(), (height() - _right.height()) / 2);
}

} // namespace fretzel
