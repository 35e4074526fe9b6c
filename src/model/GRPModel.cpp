/*
 * Parses the lesson text into the element list and links neighbouring notes into fingering groups.
 * initGRPModel() splits off the header, readBody() turns each piece into an element and passes it
 * through FingeringGroups, and makeRoomFor() asks the lane for a shorter view time when the
 * closest notes would overlap. The end of the build is announced last, so listeners find the list,
 * the tuning and the groups complete.
 */
#include "model/GRPModel.h"

#include "chords/ChordFactory.h"
#include "game/TargetZone.h"
#include "model/NotationText.h"
#include "platform/runtime/Text.h"
#include "utils/FretzelEvents.h"

#include <algorithm>
#include <limits>

namespace fretzel {
namespace {

/// Bubbles whose centres are closer than this many radii hide each other's frets.
constexpr double CLOSEST_RADII = 1.3;

/// A piece of the body, with its configuration tokens taken out of the content.
struct Piece {
    int time = 0;
    std::string positions;
    GRPElement::Config config;
};

bool readConfigToken(std::string_view position, std::string_view token, GRPElement::Config& config) {
    enum Field { LEFT_HAND, RIGHT_HAND, STROKE, SUSTAIN, FIELD_COUNT };
    const auto sections = Text::split(token, '|');
    if (sections.size() < 2)
        return false;
    auto fields = Text::split(sections[1], ',');
    // Fields left out become empty texts, and an empty sustain reads as 0.
    fields.resize(FIELD_COUNT);
    // The piece has one stroke, so its last configuration token decides it, even with an empty
    // field.
    config.stroke = fields[STROKE];
    if (const auto key = GRPElement::keyOf(position)) {
        config.leftHand[*key] = fields[LEFT_HAND];
        config.rightHand[*key] = fields[RIGHT_HAND];
        config.sustain[*key] = std::max(0, notation::readNumber(fields[SUSTAIN]));
    }
    return true;
}

std::optional<Piece> readPiece(std::string_view text) {
    Piece piece;
    if (const auto space = text.find(' '); space != std::string_view::npos) {
        piece.time = notation::readNumber(text.substr(0, space));
        text.remove_prefix(space + 1);
    }
    const std::string content = Text::trim(text);
    if (content.find('|') == std::string::npos) {
        piece.positions = content;
        return piece;
    }
    const auto tokens = Text::split(content, ' ');
    // Once there is a "|", positions and configurations must alternate: "2{1} |I,P,down,400 3{0}
    // |,I,down,0" leaves "2{1} 3{0}", and a position without its configuration rejects the piece.
    for (std::size_t i = 0; i < tokens.size(); i += 2) {
        if (i + 1 == tokens.size() || !readConfigToken(tokens[i], tokens[i + 1], piece.config))
            return std::nullopt;
        piece.positions += i == 0 ? tokens[i] : ' ' + tokens[i];
    }
    return piece;
}

/// Links runs of elements that one hand shape can play. A group's fingering and name are handed out once,
/// when it ends, so that a long group costs no more than its length.
class FingeringGroups {
public:
    void add(const std::shared_ptr<GRPElement>& item) {
        if (_previous && !item->getIsMeasure() && item->intersect(*_previous)) {
            // The predecessor opens the run unless it is a bar, which has no frets and so fits
            // anything.
            if (_run.empty() && !_previous->getIsMeasure())
                _run.push_back(_previous);
            _run.push_back(item);
            item->setFinger(item->unionWith(*_previous));
        } else {
            endGroup();
        }
        _previous = item;
    }

    void endGroup() {
        if (_run.empty())
            return;
        // The last shape has gathered the frets along the run. It is present because add() sets it
        // on the item it has just pushed.
        const StringPosition shape = *_run.back()->getFingerPos();
        for (const auto& element : _run)
            element->setFinger(shape);
        _run.front()->setChordLabel(ChordFactory::chordProvider().getChordName(shape));
        _run.clear();
    }

private:
    GRPModel::Elements _run;
    std::shared_ptr<GRPElement> _previous;
};

std::optional<std::string> tuningOf(std::string_view header) {
    const auto fields = Text::split(header, ':');
    return fields.size() > 1 ? std::optional(fields[1]) : std::nullopt;
}

} // namespace

void GRPModel::setNoteLane(OwnerRef owner, INoteLane& lane) {
    _lane = &lane;
    _laneOwner = std::move(owner);
}

void GRPModel::initGRPModel(std::string_view grpStr) {
    TargetZone::clear();
    const auto sections = Text::split(grpStr, '$');
    const bool hasHeader = sections.size() > 1;
    _tuning = hasHeader ? tuningOf(sections[0]) : std::nullopt;
    makeRoomFor(readBody(sections[hasHeader ? 1 : 0]));
    FretzelEvents::dispatcher().grpModuleBuildEnd.dispatch();
}

std::optional<std::vector<std::string>> GRPModel::getTuning() const {
    return _tuning ? std::optional(Text::split(*_tuning, ',')) : std::nullopt;
}

int GRPModel::readBody(std::string_view body) {
    _grpArray.clear();
    FingeringGroups groups;
    int smallestGap = std::numeric_limits<int>::max();
    int lastTimestamp = 0;
    for (const std::string& text : Text::split(body, ':')) {
        auto piece = readPiece(text);
        // A bar is not stored, so the note after it gets the same index; a stored element's index
        // is its place in the list.
        const auto index = static_cast<int>(_grpArray.size());
        const auto element = piece ? GRPElement::create(piece->time, piece->positions, index) : nullptr;
        if (!element)
            continue;
        element->setConfig(std::move(piece->config));
        // Bars pass through here too, because they end a fingering group.
        groups.add(element);
        if (element->getIsMeasure())
            continue;
        // Gaps use notated times, the first one counted from 0: notes at 1000 and 2500 give 1000
        // and 1500. A time of 0 is left out, so that a note at the very start reports no gap of 0.
        if (piece->time > 0)
            smallestGap = std::min(smallestGap, std::abs(piece->time - lastTimestamp));
        lastTimestamp = piece->time;
        _grpArray.push_back(element);
    }
    groups.endGroup();
    return smallestGap;
}

void GRPModel::makeRoomFor(int smallestGap) const {
    // The lane is held by a bare pointer, so its owner is checked before each use.
    if (!_lane || !_laneOwner.alive())
        return;
    // At 2 ms per pixel and a radius of 50, notes need 1.3 * 50 * 2 = 130 ms; a gap of 65 asks for
    // a factor of 0.5.
    const double crowded = _lane->msToPxRatio() * (CLOSEST_RADII * _lane->bubbleRadius());
    if (smallestGap < crowded)
        _lane->updateViewtime(smallestGap / crowded);
}

} // namespace fretzel
