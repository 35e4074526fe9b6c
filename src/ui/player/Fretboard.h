#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

#include <vector>

namespace fretzel {

class GRPElement;
class PlayerRightCanvas;

/// The fingering diagram: five frets of the neck, the highest at the left, on which the strings of the next
/// element light up and its fingers are shown.
class Fretboard : public Sprite {
public:
    static constexpr int NUM_OF_FRETS = 5;

    Fretboard(double x, double y, double w, double h, PlayerRightCanvas& owner);

    /// Shows the element on the diagram that was built last, if that is still there.
    static void handleTZChange(const GRPElement& element);
    /// Shows the element, unless the panel is out.
    void runTZChange(const GRPElement& element);
    void clear();

    [[nodiscard]] int fretWidth() const;

private:
    struct Row {
        Image& highlight;
        Image& finger;
    };

    void addNeck();
    void addStrings();

    PlayerRightCanvas& _owner;
    /// By string key.
    std::vector<Row> _rows;
};

} // namespace fretzel
