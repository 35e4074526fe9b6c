#pragma once

#include <QString>

namespace fretzel::assets {

/// Throws std::runtime_error, naming the element, the attribute and the value, where rsvg-convert would draw
/// an SVG other than it is written. The renderer does not fail on what it cannot read: it drops a transform,
/// colour, length, path or reference that it cannot parse without a word, and draws the rest. So every
/// attribute that bears on the drawing is read here as the renderer reads it: transforms, paints and colours,
/// lengths and numbers, number lists, path data, keywords, references to ids and the properties of a
/// `style`; and the elements that the renderer leaves out are refused.
void checkSvg(const QString& svg);

} // namespace fretzel::assets
