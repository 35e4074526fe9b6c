#include "game/TargetZone.h"

#include "context/AppContext.h"
#include "core/AttackDetector.h"
#include "core/PCP.h"
#include "game/GameContext.h"
#include "model/GRPModel.h"

#include <algorithm>
#include <utility>

namespace fretzel {
namespace {

bool isMatchable(const GRPElement& element) {
    if (element.hasNothingToMatch() || element.isSustainMatched())
        return false;
    // The clock stands still in a wait, which would leave all the time in the world for a sustain.
    return !(element.isOnlySustainInTZ() && GameContext::isPracticePaused());
}

/// The element before the one at `index` in the lesson, measure bars left out.
const GRPElement* previousOf(std::span<const std::shared_ptr<GRPElement>> elements, int index) {
    for (int i = index - 1; i >= 0; --i)
        if (!elements[i]->getIsMeasure())
            return elements[i].get();
    return nullptr;
}

bool shows(const PCP& pcp, GRPElement& element) {
    const auto& notes = element.getNotes();
    return std::ranges::is_permutation(pcp.getMaxNotes(notes.size(), element), notes);
}

} // namespace

void TargetZone::init(double /*totalWidth*/, int /*totalMs*/) {
    _leftTime = -SPAN_MS * 3 / 2;
    _rightTime = SPAN_MS / 2;
    _isEmpty = true;
}

void TargetZone::clear() {
    _elems.clear();
    _lastMatch.reset();
}

void TargetZone::reset() {
    clear();
    _leftTime = 0;
    _rightTime = 0;
    _isEmpty = true;
    _heard = 0;
}

void TargetZone::add(GRPElement& elem) {
    if (elem.getIsMeasure())
        return;
    _elems.try_emplace(elem.getElementIndex(), _heard);
    elem.setIsInTargetZone(true);
    _isEmpty = false;
}

void TargetZone::remove(GRPElement& elem) {
    if (elem.getIsMeasure())
        return;
    if (!elem.isMatched()) {
        elem.setMiss();
        GameContext::getGameStatus().updateStatus(elem);
    }
    _elems.erase(elem.getElementIndex());
    elem.setIsInTargetZone(false);
    _isEmpty = _elems.empty();
}

std::vector<int> TargetZone::getTargetElemIds() {
    std::vector<int> ids;
    ids.reserve(_elems.size());
    for (const auto& held : _elems)
        ids.push_back(held.first);
    return ids;
}

bool TargetZone::isRepeatWithoutAttack(const GRPElement& element,
                                       std::span<const std::shared_ptr<GRPElement>> elements,
                                       const AttackDetector& attacks) {
    if (element.isOnlySustainInTZ())
        return false;
    if (_lastMatch && std::cmp_less(_lastMatch->elemId, elements.size()) &&
        PCP::ringCanPassFor(*elements[_lastMatch->elemId], element) &&
        !attacks.hasAttackSince(_lastMatch->heard))
        return true;
    const GRPElement* previous = previousOf(elements, element.getElementIndex());
    const auto held = _elems.find(element.getElementIndex());
    if (!previous || held == _elems.end() || !PCP::ringCanPassFor(*previous, element))
        return false;
    // A pluck that was not heard in its own window must not be credited to the repeat after it, nor one that
    // came when an unplayed element of other pitches was due: that is the other element's pluck.
    const auto since = [&](std::uint64_t entered) {
        return attacks.hasAttackSince(entered - std::min<std::uint64_t>(entered, ATTACK_LEAD));
    };
    if (!since(held->second))
        return true;
    return std::ranges::any_of(_elems, [&](const auto& other) {
        if (std::cmp_greater_equal(other.first, elements.size()))
            return false;
        const GRPElement& due = *elements[other.first];
        return !due.isMatched() && !PCP::ringCanPassFor(element, due) && since(other.second);
    });
}

void TargetZone::tryToMatch(const PCP& pcp, std::span<const int> elemIds, int ts,
                            const AttackDetector* attacks) {
    const auto& elements = AppContext::grpModel().getGRPData();
    for (const int id : elemIds) {
        if (id < 0 || std::cmp_greater_equal(id, elements.size()))
            continue;
        // Held, since a listener may rebuild the lesson.
        const std::shared_ptr<GRPElement> element = elements[id];
        if (!isMatchable(*element) || (attacks && isRepeatWithoutAttack(*element, elements, *attacks)) ||
            !shows(pcp, *element))
            continue;
        if (!element->isOnlySustainInTZ())
            _lastMatch = LastMatch{id, _heard};
        element->setMatch(pcp, ts);
        if (GameContext::getGameStatus().isPractice() && element->isBubbleInTZ())
            GameContext::killPracticeTimer();
        return;
    }
}

} // namespace fretzel
