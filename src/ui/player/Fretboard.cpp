/*
 * Builds the neck and six strings once, each string with a light and a finger picture that are
 * shown or hidden as elements arrive. An element comes in through the static handler, which passes
 * it to the diagram built last. That one picks the five frets to show, has its owner label them,
 * and then updates each string. Rows are filled in key order, and the update relies on this to
 * find a string by its key.
 */
#include "ui/player/Fretboard.h"

#include "chords/ChordFactory.h"
#include "model/GRPElement.h"
#include "ui/player/GlowingImage.h"
#include "ui/player/PlayerRightCanvas.h"
#include "ui/player/StringLook.h"
#include "ui/player/StringRows.h"
#include "ui/theme/IAppAssets.h"

namespace fretzel {
namespace {

constexpr Color HIGHLIGHT_COLOR = 0x00E0FF;

struct Highlight {
    /// Of its string's thickness.
    double heightRatio;
    double alpha;
};
constexpr Highlight OVER_PICTURE{1, 0.5};
/// A coloured string glows by itself, so it takes more to light it.
constexpr Highlight OVER_COLOR{1.7, 0.7};

/// By key.
constexpr std::array STRING_PICTURES{&IAppAssets::playerStringSmallEFret, &IAppAssets::playerStringBFret,
                                     &IAppAssets::playerStringGFret,      &IAppAssets::playerStringDFret,
                                     &IAppAssets::playerStringAFret,      &IAppAssets::playerStringEFret};

/// A finger of the fretting hand, as the notation and the chord dictionary name it.
struct Finger {
    std::string_view letter;
    int number;
    TexturePtr (IAppAssets::*picture)() const;
};
constexpr Finger FINGERS[] = {{"I", 1, &IAppAssets::playerFingerprintBlue},
                              {"M", 2, &IAppAssets::playerfingerprintPink},
                              {"A", 3, &IAppAssets::playerFingerprintOrange},
                              {"C", 4, &IAppAssets::playerFingerprintGreen}};

// Weak, so that a diagram that has been disposed of is skipped and not called.
Weak<Fretboard> lastBuilt;

/// The dictionary's finger for the string or, where it has none, the notation's; null for neither.
TexturePtr fingerPicture(const GRPElement& element, int key) {
    // Without a placement the number is 0, which is also how a string without a dictionary finger
    // reads, so both cases fall back on the notation's letter. A 3 picks the orange print whatever
    // the letter says; a 0 with the letter "M" picks the pink one.
    const auto placement = ChordFactory::chordProvider().getFingerPlacement(element.getPosition());
    const int number = placement ? placement->getPos().at(StringRows::positionOf(key)) : 0;
    for (const Finger& finger : FINGERS)
        if (number == 0 ? element.getLeftHandFingering(key) == finger.letter : number == finger.number)
            return std::invoke(finger.picture, AppContext::appAssets());
    return nullptr;
}

} // namespace

Fretboard::Fretboard(double x, double y, double w, double h, PlayerRightCanvas& owner) : _owner(owner) {
    setBounds({x, y, w, h});
    addNeck();
    addStrings();
    // The lights and fingers stay hidden until the first element comes.
    clear();
    lastBuilt = *this;
}

void Fretboard::addNeck() {
    const auto assets = AppContext::appAssets();
    add<Image>(assets->playerFretboard()).setSize(width(), height());
    for (int fret = 0; fret < NUM_OF_FRETS; ++fret)
        add<Image>(assets->playerSarig()).scaleToHeight(height()).setX(fret * fretWidth());
}

void Fretboard::addStrings() {
    std::vector<StringLook> looks;
    for (const auto picture : STRING_PICTURES)
        looks.push_back(StringLook::of(int(looks.size()), std::invoke(picture, AppContext::appAssets()),
                                       "player_kx_string_fretboard_", width()));
    // One light texture serves all strings. It is made at the low E's thickness and stretched to
    // each string's own height below.
    const TexturePtr light =
        storeBar("player_active_strings", {width(), looks[StringRows::LOW_E].thickness()}, HIGHLIGHT_COLOR);

    for (int key = 0; key < StringRows::COUNT; ++key) {
        const StringLook& look = looks[key];
        const double top = StringRows::top(StringRows::rowOf(key), height());
        add<GlowingImage>(look.texture, Size{width(), look.thickness()}, look.color).setY(top);

        // A coloured string 10 thick gets a light 17 high that begins 4.25 above the string's top;
        // a pictured one gets a light as high as itself.
        const auto [heightRatio, alpha] = look.color ? OVER_COLOR : OVER_PICTURE;
        const double lightHeight = heightRatio * look.thickness();
        _rows.push_back({add<Image>(light), add<Image>()});
        _rows.back().highlight.setBounds({0, top - lightHeight / 4, width(), lightHeight});
        _rows.back().highlight.setAlpha(alpha);
    }
}

void Fretboard::handleTZChange(const GRPElement& element) {
    if (lastBuilt)
        lastBuilt->runTZChange(element);
}

void Fretboard::runTZChange(const GRPElement& element) {
    if (_owner.isMinimized())
        return;
    // The highest fret shown is the element's highest, but at least 5. A chord up to fret 7 shows
    // frets 3 to 7, one up to fret 2 shows 1 to 5.
    const int highFret = std::max(std::ranges::max(element.getPosition()), NUM_OF_FRETS);
    const int lowFret = highFret - NUM_OF_FRETS + 1;
    _owner.drawFrets(lowFret, highFret);

    for (int key = 0; key < StringRows::COUNT; ++key) {
        const auto& [highlight, finger] = _rows[key];
        const int fret = element.getPosition().at(StringRows::positionOf(key));
        highlight.setVisible(fret != NOT_PLAYED);
        // Only a fret above 0 is pressed down, so an open string gets no finger.
        const TexturePtr picture = fret > 0 ? fingerPicture(element, key) : nullptr;
        // Set before the loop moves on, or the finger of the previous element would stay on a
        // string that now has none.
        finger.setVisible(picture != nullptr);
        if (!picture)
            continue;
        finger.setTexture(picture);
        // Frets count from the right edge, and the half puts the finger in the middle of its fret.
        // With frets 3 to 7 shown, fret 3 lies 0.5 fret widths from that edge and fret 7 lies 4.5.
        finger.scaleToHeight(StringRows::pitch(height()))
            .centerOn({width() - (fret - lowFret + 0.5) * fretWidth(),
                       StringRows::top(StringRows::rowOf(key), height())});
    }
}

void Fretboard::clear() {
    for (const auto& [highlight, finger] : _rows) {
        highlight.setVisible(false);
        finger.setVisible(false);
    }
}

int Fretboard::fretWidth() const {
    return toInt(width() / NUM_OF_FRETS);
}

} // namespace fretzel
