#pragma once

#include "ui/player/BubbleArt.h"

namespace fretzel {

class GRPElement;

/// An element as the note lane draws it: the size and the lettering that all bubbles share. Places are in the
/// lane's rows, with x counted from the bubbles' left edge.
class Bubble {
public:
    /// In whole pixels.
    [[nodiscard]] static int radius();

    [[nodiscard]] const GRPElement& getGEPElement() const { return _element; }

protected:
    /// Both must outlive the bubble.
    Bubble(const GRPElement& element, const BubbleArt& art) : _element(element), _art(art) {}

    [[nodiscard]] const BubbleArt& art() const { return _art; }
    /// What a bubble on the line `middle` covers.
    [[nodiscard]] static Rect areaAt(double middle);

    /// Writes into the bubble on the line `middle`.
    void drawNoteLabel(Tiles& batch, std::string_view text, double middle) const;
    /// Writes a chord's name that slants down from `corner`.
    void drawChordImg(Tiles& batch, std::string_view text, Point corner) const;

private:
    const GRPElement& _element;
    const BubbleArt& _art;
};

} // namespace fretzel
