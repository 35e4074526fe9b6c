#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace fretzel {

class Fretboard;
class GuitarHead;

/// The player's right panel: the fingering diagram with its fret numbers, and the fretting hand. It slides
/// out of the stage and back.
class PlayerRightCanvas : public Sprite {
public:
    PlayerRightCanvas(double x, double y, double width, double height);
    ~PlayerRightCanvas() override;

    /// Takes the fingers off the diagram.
    void reset();
    void showHand();

    /// Whether the panel is out, or on its way out.
    [[nodiscard]] bool isMinimized() const { return _isMinimized; }
    /// Starts the slide and answers the new `isMinimized`.
    bool toggle();
    /// Where the panel lies while it is in.
    [[nodiscard]] const Rect& builtBounds() const { return _builtBounds; }

    /// Numbers the diagram's columns, the highest fret at the left.
    void drawFrets(int minFret, int maxFret);

    /// Covers the panel with the guitar's head until the tuning is over.
    void startTuner();

private:
    Rect _builtBounds;
    Fretboard& _fretboard;
    Sprite& _fretNumbers;
    Image& _hand;
    Weak<GuitarHead> _tunerContainer;
    std::pair<int, int> _frets{-1, -1};
    bool _isMinimized = false;
};

} // namespace fretzel
