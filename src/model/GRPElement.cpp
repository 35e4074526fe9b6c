/*
 * Turns one piece of notation into a timed element and records how it was played. create() moves
 * the notated time onto the lesson clock, then reads each token into the frets, the played strings
 * and the distinct notes; one unreadable token rejects the whole piece. The model adds the
 * configuration and fingering group afterwards. The hit-window flags must be up to date before
 * setMatch(), since they decide whether a frame counts for the note or for its sustain.
 */
#include "model/GRPElement.h"

#include "chords/ChordFactory.h"
#include "context/AppContext.h"
#include "game/GameContext.h"
#include "game/TargetZone.h"
#include "model/NotationText.h"
#include "model/UserTrack.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Text.h"

#include <algorithm>
#include <cmath>

namespace fretzel {
namespace {

constexpr int LAST_KEY = Consts::STRING_COUNT - 1;

bool isKey(int key) {
    return key >= 0 && key <= LAST_KEY;
}

int lessonTime(int notatedTime) {
    const auto track = AppContext::track();
    const double offset = track ? track->offset() : 0;
    const double tempo = track && track->tempo() > 0 ? track->tempo() : UserTrack::NORMAL;
    // At half the normal tempo the factor is 2, so a note at 1000 ms with an offset of 200 falls
    // at 2400.
    const double time = (notatedTime + offset) * (UserTrack::NORMAL / tempo);
    // Clamped while still a double, because casting one that an int cannot hold is undefined.
    return static_cast<int>(std::clamp<double>(time, -notation::LARGEST_NUMBER, notation::LARGEST_NUMBER));
}

double accuracyOf(double lateness) {
    // Late and early hits are measured against separate widths: 50 ms late with a width of 200
    // gives 75.
    const double scale = lateness >= 0 ? TargetZone::leftTimeMs() : TargetZone::rightTimeMs();
    // fmax also turns the NaN of 0 / 0 into 0.
    return std::fmax(0, 100 - std::abs(lateness / scale * 100));
}

std::optional<std::string> unlessEmpty(std::string text) {
    return text.empty() ? std::nullopt : std::optional(std::move(text));
}

} // namespace

GRPElement::GRPElement(int timeStamp, int elementIndex) : _timeStamp(timeStamp), _elementIndex(elementIndex) {
    _pos.fill(NOT_PLAYED);
}

std::shared_ptr<GRPElement> GRPElement::create(int notatedTime, std::string_view chordStr, int elementIndex) {
    std::shared_ptr<GRPElement> element(new GRPElement(lessonTime(notatedTime), elementIndex));
    if (chordStr == "m" || chordStr == "M")
        return element;
    for (const std::string& token : Text::split(chordStr, ' '))
        if (!element->addPosition(token))
            return nullptr;
    element->_chordLabel = ChordFactory::chordProvider().getChordName(element->_pos);
    return element;
}

std::optional<int> GRPElement::keyOf(std::string_view positionToken) {
    // "6{3}" gives 6 and so key 5; text without leading digits gives 0 and so key -1, which isKey
    // refuses.
    const int key = notation::readNumber(positionToken) - 1;
    return positionToken.find('{') != std::string_view::npos && isKey(key) ? std::optional(key)
                                                                           : std::nullopt;
}

bool GRPElement::addPosition(std::string_view token) {
    const auto key = keyOf(token);
    if (!key)
        return false;
    const std::string_view afterBrace = token.substr(token.find('{') + 1);
    const int fret = notation::readNumber(afterBrace.substr(0, afterBrace.size() - 1));
    const std::string_view letter = Consts::STRINGS_INDEX[*key];
    // Frets are stored from the low string up, keys count from the high one down: key 5 goes to
    // place 0.
    _pos[LAST_KEY - *key] = fret;
    _instPos.push_back({letter, fret});

    std::string note = Text::toUpper(ChordFactory::getNoteName(Text::toUpper(letter), fret));
    if (std::ranges::find(_notes, note) == _notes.end())
        _notes.push_back(std::move(note));
    return true;
}

void GRPElement::setConfig(Config config) {
    // A configuration without a stroke keeps the earlier one; everything else is replaced.
    if (config.stroke.empty())
        config.stroke = _config.stroke;
    _config = std::move(config);
}

bool GRPElement::intersect(const GRPElement& other) const {
    return std::ranges::equal(_pos, other._pos, [](int mine, int theirs) {
        return mine == theirs || mine == NOT_PLAYED || theirs == NOT_PLAYED;
    });
}

StringPosition GRPElement::unionWith(const GRPElement& other) const {
    StringPosition result;
    // Each side brings its group's frets if it has them, so the shape grows along a run: 6{3}
    // followed by 5{2} gives both.
    std::ranges::transform(_fingerPos.value_or(_pos), other._fingerPos.value_or(other._pos), result.begin(),
                           [](int mine, int theirs) { return theirs == NOT_PLAYED ? mine : theirs; });
    return result;
}

std::optional<std::string> GRPElement::getLeftHandFingering(int key) const {
    return isKey(key) ? unlessEmpty(Text::toUpper(_config.leftHand[key])) : std::nullopt;
}

std::optional<std::string> GRPElement::getRightHandFingering(int key) const {
    return isKey(key) ? unlessEmpty(Text::toUpper(_config.rightHand[key])) : std::nullopt;
}

std::optional<std::string> GRPElement::getLowestLeftHandFingering() const {
    for (int key = LAST_KEY; key >= 0; --key)
        if (!_config.leftHand[key].empty())
            return _config.leftHand[key];
    return std::nullopt;
}

std::optional<std::string> GRPElement::pickStroke() const {
    return unlessEmpty(_config.stroke);
}

int GRPElement::getSustain(int key) const {
    return isKey(key) ? _config.sustain[key] : 0;
}

double GRPElement::getMaxSustian() const {
    return std::ranges::max(_config.sustain);
}

void GRPElement::setMatch(const PCP& pcp, double ts) {
    if (hasNothingToMatch())
        return;
    if (isOnlySustainInTZ()) {
        _sustainMatched = true;
        trace("sustain matched");
    } else {
        _matched = true;
        _hitTime = ts;
        // Match, time and accuracy are set before updateStatus, which is given this element.
        _accuracy = accuracyOf(ts - _timeStamp);
    }
    GameContext::getGameStatus().updateStatus(*this);
    // After a sustain whose note was missed this passes false, since only the main match sets
    // _matched.
    _hitMissHandlers.dispatch(_matched, pcp);
}

void GRPElement::setHitMissHandler(OwnerRef owner, std::function<void(bool, const PCP&)> handler) {
    _hitMissHandlers.connect(std::move(owner), std::move(handler));
}

} // namespace fretzel
