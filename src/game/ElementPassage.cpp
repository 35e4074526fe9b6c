#include "game/ElementPassage.h"

#include "game/GameContext.h"
#include "game/TargetZone.h"
#include "platform/runtime/Log.h"

#include <cmath>

namespace fretzel {
namespace {

/// How long before its element a practice wait may begin.
constexpr int WAIT_LEAD_MS = 5;

bool isPastWindow(double ahead) {
    return ahead < TargetZone::leftTimeMs();
}

bool isInWindow(double ahead) {
    return !isPastWindow(ahead) && ahead <= TargetZone::rightTimeMs();
}

} // namespace

ElementPassage::ElementPassage(std::shared_ptr<GRPElement> element) : _element(std::move(element)) {
    _element->setHitMissHandler(_listening, [this](bool isMatched, const PCP&) { handleHit(isMatched); });
}

bool ElementPassage::waitIfDue(int now) {
    const double ahead = double(_element->getTimestamp()) - now;
    if (ahead >= WAIT_LEAD_MS || ahead <= TargetZone::leftTimeMs() || _element->isMatched() ||
        _element->practice() || !GameContext::getGameStatus().isPractice() || GameContext::isPracticePaused())
        return false;
    GameContext::startPracticeTimer(_element);
    _element->setPractice(true);
    return true;
}

ElementPassage::Step ElementPassage::updateState(int now, double sustainTail) {
    GRPElement& e = *_element;
    const double ahead = double(e.getTimestamp()) - now;
    const double sustain = e.getMaxSustian();
    const double middleAhead = ahead + sustain / 2;

    // Its own time comes first, so that an element is never heard for its sustain alone.
    if (!_wasDue) {
        if (e.isMissed() || ahead > TargetZone::rightTimeMs())
            return Step::None;
        if (isPastWindow(ahead))
            return miss(); // A long frame has skipped the whole window.
        _wasDue = true;
        e.setIsBubbleInTZ(true);
        TargetZone::add(e);
        return Step::BubbleAdded;
    }

    if (_bubbleHitted) {
        _bubbleHitted = 2 * std::abs(ahead) <= sustain;
        return _bubbleHitted ? Step::Ringing : Step::RungOut;
    }
    // A short sustain comes into the window before its element is hit, and the hit takes it out again: it is
    // judged once the first half has rung, while its window is still open.
    if (e.isSustainInTZ() && e.isMatched() && !_isHit && !_isSustainHit && !e.isSustainMatched() &&
        !e.getIsInTargetZone() && isInWindow(middleAhead)) {
        TargetZone::add(e);
        return Step::SustainAdded;
    }
    if (sustain > 0 && !e.isSustainInTZ() && !e.isSustainMatched() && isInWindow(middleAhead)) {
        e.setIsSustainInTZ(true);
        TargetZone::add(e);
        trace("sustain added to TZ");
        return Step::SustainAdded;
    }
    if (_isSustainHit && !_isHit) {
        _isSustainHit = std::abs(ahead) <= sustain - sustainTail;
        return _isSustainHit ? Step::Ringing : Step::RungOut;
    }
    if (e.isSustainInTZ() && isPastWindow(middleAhead)) {
        e.setIsSustainInTZ(false);
        TargetZone::remove(e);
        return Step::SustainRemoved;
    }
    if (_isHit) {
        e.setIsBubbleInTZ(false);
        _bubbleHitted = sustain > 0;
        _isHit = false;
        return Step::Hit;
    }
    if (!e.isSustainInTZ() && e.getIsInTargetZone() && (isPastWindow(ahead) || e.isMissed()))
        return miss();
    return Step::None;
}

void ElementPassage::handleHit(bool isMatched) {
    if (_element->isOnlySustainInTZ())
        _isSustainHit = true;
    else if (isMatched)
        _isHit = true;
    else
        return;
    if (_element->getIsInTargetZone())
        TargetZone::remove(*_element);
}

ElementPassage::Step ElementPassage::miss() {
    TargetZone::remove(*_element);
    _element->setIsBubbleInTZ(false);
    return Step::Missed;
}

} // namespace fretzel
