#include "game/TargetZone.h"

#include "context/AppContext.h"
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
    _elemIds.clear();
}

void TargetZone::add(GRPElement& elem) {
    if (elem.getIsMeasure())
        return;
    _elemIds.insert(elem.getElementIndex());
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
    _elemIds.erase(elem.getElementIndex());
    elem.setIsInTargetZone(false);
    _isEmpty = _elemIds.empty();
}

std::vector<int> TargetZone::getTargetElemIds() {
    return {_elemIds.begin(), _elemIds.end()};
}

void TargetZone::tryToMatch(const PCP& pcp, std::span<const int> elemIds, int ts) {
    const auto& elements = AppContext::grpModel().getGRPData();
    for (const int id : elemIds) {
        if (id < 0 || std::cmp_greater_equal(id, elements.size()))
            continue;
        // Held, since a listener may rebuild the lesson.
        const std::shared_ptr<GRPElement> element = elements[id];
        if (!isMatchable(*element) || !shows(pcp, *element))
            continue;
        element->setMatch(pcp, ts);
        if (GameContext::getGameStatus().isPractice() && element->isBubbleInTZ())
            GameContext::killPracticeTimer();
        return;
    }
}

} // namespace fretzel
