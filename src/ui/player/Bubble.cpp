/*
 * Sizes bubbles by the stage's height and appends their lettering as tiles to a batch that the
 * caller passes in. Text sizes derive from the radius, so the lettering grows with the bubble.
 */
#include "ui/player/Bubble.h"

#include "platform/display/Stage.h"
#include "platform/runtime/Numbers.h"

namespace fretzel {
namespace {

/// Of the stage's height.
constexpr double RADIUS_RATIO = 0.032;
/// Of the radius.
constexpr double NOTE_TEXT_RATIO = 1.6;
constexpr double CHORD_TEXT_RATIO = 1.2;

constexpr double CHORD_SLANT_DEGREES = 45;

} // namespace

// Worked out anew on each call; a stage 1000 high gives 32.
int Bubble::radius() {
    return toInt(RADIUS_RATIO * stageHeight());
}

Rect Bubble::areaAt(double middle) {
    const double r = radius();
    return {0, middle - r, 2 * r, 2 * r};
}

void Bubble::drawNoteLabel(Tiles& batch, std::string_view text, double middle) const {
    const Tiles glyphs = _art.fretFont.writeCentered(text, NOTE_TEXT_RATIO * radius(), areaAt(middle));
    batch.insert(batch.end(), glyphs.begin(), glyphs.end());
}

void Bubble::drawChordImg(Tiles& batch, std::string_view text, Point corner) const {
    for (const Tile& glyph : _art.chordFont.write(text, CHORD_TEXT_RATIO * radius())) {
        const Rect area{corner.x + glyph.area.x, corner.y + glyph.area.y, glyph.area.width,
                        glyph.area.height};
        // All glyphs turn about the same corner, not about their own, so the name slants as one
        // straight line.
        batch.push_back({glyph.texture, area, CHORD_SLANT_DEGREES, corner});
    }
}

} // namespace fretzel
