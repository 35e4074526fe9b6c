/*
 * Holds the head's measures in drawing units and turns them into panel coordinates, scaled by the
 * picture's height. A peg number outside 0 to 5 throws.
 */
#include "ui/player/HeadLayout.h"

#include <array>

namespace fretzel {
namespace {

// All in the units of the drawing.
struct Peg {
    double x;
    double flagTop;
    double entryY;
};

constexpr std::array PEGS{Peg{150, 37, 69},   Peg{218, 35, 88},   Peg{286, 29, 107},
                          Peg{286, 165, 127}, Peg{218, 161, 144}, Peg{150, 158, 162}};
constexpr double NUT_X = 64;
constexpr double FLAG_SIZE = 48;
constexpr double TOP_BUTTON_Y = -16;
constexpr double BOTTOM_BUTTON_Y = 254;

const Peg& pegAt(int peg) {
    return PEGS.at(std::size_t(peg));
}

} // namespace

Point HeadLayout::button(int peg, double units) const {
    // Further from the head means up for the top pegs and down for the bottom ones: with 10 units,
    // peg 0 gives y = -26 and peg 3 gives 264. Negative units lead back towards the head.
    return at(pegAt(peg).x, isOnTop(peg) ? TOP_BUTTON_Y - units : BOTTOM_BUTTON_Y + units);
}

Rect HeadLayout::flag(int peg) const {
    const Point corner = at(pegAt(peg).x - FLAG_SIZE / 2, pegAt(peg).flagTop);
    return {corner.x, corner.y, scaled(FLAG_SIZE), scaled(FLAG_SIZE)};
}

Point HeadLayout::entry(int peg) const {
    return at(NUT_X, pegAt(peg).entryY);
}

} // namespace fretzel
