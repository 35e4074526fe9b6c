/*
 * Shows a skin, an icon and a label that follow one state, worked out from the enabled, selected
 * and pressed flags. A change to a flag or to a state's looks ends in `showState`, which hands the
 * parts their new looks and asks for a new layout. Measuring and arranging then work from the
 * sizes that the parts have in that state.
 */
#include "platform/controls/Button.h"

#include <cmath>

namespace fretzel {

Button::Button(std::string label, std::string_view styleName)
    : _skin(add<Image>()), _icon(add<Image>()), _label(add<Label>(std::move(label), TextFormat{})) {
    addStyleName(styleName);
    onTouch(this, [this](const Touch& touch) { handleTouch(touch); });
}

void Button::setLabel(std::string label) {
    _label.setText(std::move(label));
}

void Button::setSelected(bool selected) {
    _selected = selected;
    showState();
}

Button::State Button::state() const {
    // Disabled outranks pressed, so a button that is disabled under a finger stops looking
    // pressed.
    if (!isEnabled())
        return _selected ? State::SelectedDisabled : State::Disabled;
    if (_down)
        return _selected ? State::SelectedDown : State::Down;
    return _selected ? State::Selected : State::Up;
}

void Button::setIcon(const Skin& icon, IconPosition position) {
    setIcon({State::Up}, icon);
    setIconPosition(position);
}

Size Button::measureContent() const {
    const Size icon = _icon.size();
    const Size text = label().empty() ? Size{} : _label.unboundedSize();
    return {icon.width + spaceBetween() + text.width, std::max(icon.height, text.height)};
}

// Only the `Up` skin sets a least size, so a larger skin for another state does not make the
// button grow.
Size Button::measure() const {
    const Size padded = Control::measure();
    const Size skin = _skins.in(State::Up).naturalSize;
    return {std::max(padded.width, skin.width), std::max(padded.height, skin.height)};
}

void Button::arrange() {
    _skin.setSize(width(), height());
    // A button that is given no room is not there.
    for (const auto& part : children())
        part->setVisible(width() > 0 && height() > 0);

    const Rect area = contentArea();
    const double iconRoom = _icon.width() + spaceBetween();
    // The limit is set before the label's width is read, since a label that shrinks to fit changes
    // its width.
    _label.setMaxWidth(std::round(area.width - iconRoom));
    const double labelWidth = label().empty() ? 0 : _label.width();
    // With an area 200 wide, an icon of 20, a gap of 10 and a label of 70, 100 is used; centred,
    // the icon starts at 50 and the label at 80. An unbounded gap uses all 200, which puts them at
    // 0 and 130.
    const double used = std::isinf(_gap) ? area.width : iconRoom + labelWidth;
    const double start = area.x + alignedStart(_horizontalAlign, used, area.width);
    const auto middle = [&](const DisplayObject& part) { return area.center().y - part.height() / 2; };

    const bool iconFirst = _iconPosition != IconPosition::Right;
    _label.setPosition((iconFirst ? start + used - labelWidth : start) + _labelOffset.x,
                       middle(_label) + _labelOffset.y);
    if (_iconPosition == IconPosition::Manual)
        _icon.setPosition(_iconOffset.x, _iconOffset.y);
    else
        _icon.setPosition((iconFirst ? start : start + used - _icon.width()) + _iconOffset.x,
                          middle(_icon) + _iconOffset.y);
}

void Button::handleTouch(const Touch& touch) {
    const bool held = touch.phase == Touch::Phase::Began || touch.phase == Touch::Phase::Moved;
    // Sliding off the button releases it, and sliding back before the touch ends presses it again.
    _down = held && touch.inside;
    showState();
    // The signal goes out last, so the button already shows its released state when the handlers
    // run.
    if (touch.phase == Touch::Phase::Ended && touch.inside && isEnabled())
        triggered.dispatch();
}

void Button::showState() {
    const State now = state();
    _skin.setSkin(_skins.in(now));
    _icon.setSkin(_icons.in(now));
    _label.setTextFormat(_formats.in(now));
    invalidate();
}

// The gap counts only between an icon and a label that are both there. An unbounded one counts as
// 0 here, which keeps the measured size finite.
double Button::spaceBetween() const {
    return _icon.width() > 0 && !label().empty() && !std::isinf(_gap) ? _gap : 0;
}

} // namespace fretzel
