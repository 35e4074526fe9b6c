#pragma once

#include "game/ElementPassage.h"
#include "ui/player/Bubble.h"

namespace fretzel {

class LaneStrings;

/// The tiles of one note or chord: a bubble and maybe a sustain bar on each played string, the pick stroke's
/// arrow above the lane and the chord's name below it. They are laid anew only when the element takes a step.
class BubbleGroup : public Bubble {
public:
    BubbleGroup(const GRPElement& element, const BubbleArt& art, const LaneStrings& strings,
                double msPerPixel);

    /// Shows the step that the element took at lesson time `now`.
    void show(ElementPassage::Step step, int now);

    /// The pictures, the fret numbers and the chord's name; each comes from a texture of its own.
    [[nodiscard]] const Tiles& getQB() const { return _imgCont; }
    [[nodiscard]] const Tiles& getFontQB() const { return _fontCont; }
    [[nodiscard]] const Tiles& getLabelQB() const { return _icq; }
    /// The rows of the played strings, the low E first.
    [[nodiscard]] std::vector<int> stringIndexes() const;

private:
    enum class Look { Coming, Circled, Missed, Hit };

    struct PlayedString {
        int row;
        double middle;
        int fret;
        /// In pixels; 0 for none.
        double sustain;
        const BubbleArt::Finger* finger;
    };

    void setLook(Look look);
    void setOnTargetImg() { setLook(Look::Circled); }
    void setMiss() { setLook(Look::Missed); }
    void resizeSustain(int now, bool glowing);
    void reloadImgCont(bool glowing);
    void layArrow();
    void laySustain(const PlayedString& string, bool glowing);

    double _msPerPixel;
    std::vector<PlayedString> _strings;
    Look _look = Look::Coming;
    /// Where the sustain bars begin: at the bubble, and once they have rung, where the target line last was.
    double _barStart = radius();
    /// The sustain was caught although the note was missed, so its first half stays unplayed.
    bool _keepsFirstHalf = false;
    Tiles _imgCont;
    Tiles _fontCont;
    Tiles _icq;
};

} // namespace fretzel
