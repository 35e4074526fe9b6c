/*
 * Turns one element into three lists of tiles, in coordinates where x = radius stands for the
 * element's own time. The constructor gathers the played strings and lays the first look. After
 * that a step passed to `show` either changes the look, which rebuilds numbers and pictures, or
 * moves the sustain's start, which rebuilds the pictures alone. A rebuild reads the current look,
 * bar start and first-half flag, so these must be set before it.
 */
#include "ui/player/BubbleGroup.h"

#include "game/GameContext.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Text.h"
#include "ui/player/LaneStrings.h"
#include "ui/player/StringRows.h"

namespace fretzel {
namespace {

/// Of the stage's width.
constexpr double ARROW_WIDTH_RATIO = 0.0155;
/// Of the radius.
constexpr double BAR_HEIGHT_RATIO = 1 / 1.5;
/// Of a plain bar's height.
constexpr double GLOW_HEIGHT_RATIO = 1.2;

/// Whether the arrow of a pick stroke points up the screen; none for a text that names no direction.
std::optional<bool> pointsUp(const std::string& stroke) {
    const std::string text = Text::toLower(stroke);
    // The text may hold more than the direction, and "up" wins if both words occur. For a
    // right-handed player "Up" gives false, an arrow that points down.
    const bool isUpstroke = text.find("up") != std::string::npos;
    if (!isUpstroke && text.find("down") == std::string::npos)
        return std::nullopt;
    // An upstroke runs towards the low E, which only a left-handed player has on top.
    return isUpstroke == AppContext::leftPlayer();
}

} // namespace

BubbleGroup::BubbleGroup(const GRPElement& element, const BubbleArt& art, const LaneStrings& strings,
                         double msPerPixel)
    : Bubble(element, art), _msPerPixel(msPerPixel) {
    // From the low E to the high E, the order that `stringIndexes` promises. Sustains turn into
    // pixels here: 800 ms at 4 ms per pixel make 200. The finger pointers lead into `art`, which
    // must therefore outlive the group.
    for (int key = StringRows::LOW_E; key >= StringRows::HIGH_E; --key) {
        const int fret = element.getPosition().at(StringRows::positionOf(key));
        const int row = StringRows::rowOf(key);
        if (fret != NOT_PLAYED)
            _strings.push_back({row, double(strings.middleOf(row)), fret,
                                element.getSustain(key) / msPerPixel,
                                &art.finger(element.getRightHandFingering(key))});
    }
    drawChordImg(_icq, element.getChordLabel(), {double(radius()), strings.height()});
    // Comes after the loop, because it lays a number and a bubble for each string gathered there.
    setLook(Look::Coming);
}

void BubbleGroup::show(ElementPassage::Step step, int now) {
    using enum ElementPassage::Step;
    switch (step) {
    case BubbleAdded:
        // In practice the ring tells that the lesson is waiting.
        if (!GameContext::getGameStatus().isPractice())
            setOnTargetImg();
        break;
    case WaitStarted:
        setOnTargetImg();
        break;
    case Hit:
        // The chord's name goes with a hit, while a miss leaves it in place.
        _icq.clear();
        setLook(Look::Hit);
        break;
    case Missed:
        setMiss();
        break;
    case Ringing:
    case RungOut:
        resizeSustain(now, step == Ringing);
        break;
    case None:
    case SustainAdded:
    case SustainRemoved:
        break;
    }
}

std::vector<int> BubbleGroup::stringIndexes() const {
    std::vector<int> rows;
    for (const PlayedString& string : _strings)
        rows.push_back(string.row);
    return rows;
}

void BubbleGroup::setLook(Look look) {
    _look = look;
    _fontCont.clear();
    if (look != Look::Hit)
        for (const PlayedString& string : _strings)
            drawNoteLabel(_fontCont, look == Look::Missed ? "X" : std::to_string(string.fret), string.middle);
    reloadImgCont(false);
}

void BubbleGroup::resizeSustain(int now, bool glowing) {
    // With a radius of 20 and 4 ms per pixel, a bar begins at 20 at the element's own time and at
    // 70 when 200 ms have passed.
    _barStart = radius() + (double(now) - getGEPElement().getTimestamp()) / _msPerPixel;
    _keepsFirstHalf = _look != Look::Hit;
    reloadImgCont(glowing);
}

void BubbleGroup::reloadImgCont(bool glowing) {
    _imgCont.clear();
    if (_look == Look::Coming)
        layArrow();
    for (const PlayedString& string : _strings) {
        // The bar goes in before its bubble, so that the bubble lies over the bar's beginning.
        if (string.sustain > 0)
            laySustain(string, glowing);
        // After a hit the bubble is gone and only the sustain is left to draw.
        if (_look == Look::Hit)
            continue;
        const TexturePtr& bubble = _look == Look::Missed    ? art().miss
                                   : _look == Look::Circled ? string.finger->circled
                                                            : string.finger->bubble;
        _imgCont.push_back({bubble, areaAt(string.middle)});
    }
}

void BubbleGroup::layArrow() {
    const std::optional<bool> up = pointsUp(getGEPElement().pickStroke().value_or(""));
    if (!up)
        return;
    const TexturePtr& arrow = *up ? art().upArrow : art().downArrow;
    const double r = radius();
    const double width = ARROW_WIDTH_RATIO * stageWidth();
    // Centred on the bubble's x and above the lane, hence the negative y. The height follows from
    // the width, so the arrow keeps its proportions.
    _imgCont.push_back({arrow, {r - width / 2, -2 * r - 1, width, width * arrow->height() / arrow->width()}});
}

void BubbleGroup::laySustain(const PlayedString& string, bool glowing) {
    const BubbleArt::Sustain& plain = string.finger->plain;
    const double plainHeight = BAR_HEIGHT_RATIO * radius();
    const auto stretch = [&](const TexturePtr& texture, double from, double to, double height) {
        _imgCont.push_back({texture, {from, string.middle - height / 2, to - from, height}});
    };
    // Always plain, even beside a glowing rest. A sustain of 300 with a radius of 20 keeps the
    // stretch from 0 to 140.
    if (_keepsFirstHalf)
        stretch(plain.bar, 0, toInt((string.sustain - radius()) / 2), plainHeight);

    const auto& [bar, end] = glowing ? string.finger->glowing : plain;
    const double height = glowing ? GLOW_HEIGHT_RATIO * plainHeight : plainHeight;
    // On a whole pixel, so that no seam shows between the bar and its end.
    const double barEnd = std::round(string.sustain - plainHeight * end->width() / end->height());
    if (_barStart < barEnd)
        stretch(bar, _barStart, barEnd, height);
    // The end keeps its proportions at the plain height: 10 wide on a sustain of 300, it starts at
    // 290. Once the bar's start has reached that point, a plain sustain vanishes altogether, while
    // a glowing one still shows its end.
    if (_barStart < barEnd || glowing)
        stretch(end, barEnd, string.sustain, height);
}

} // namespace fretzel
