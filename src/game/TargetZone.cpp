#include "game/TargetZone.h"

#include "context/AppContext.h"
#include "core/AttackDetector.h"
#include "core/Consts.h"
#include "core/PCP.h"
#include "game/GameContext.h"
#include "model/GRPModel.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

namespace fretzel {
namespace {

/// How long before the samples heard by `position` the one at `earlier` was, in ms.
double msBetween(std::uint64_t earlier, std::uint64_t position, const AttackDetector& attacks) {
    return static_cast<double>(position - std::min(position, earlier)) * 1000 / attacks.sampleRate();
}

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

/// The bit of the pitch class named `name` in upper case, or none.
unsigned classBit(std::string_view name) {
    const auto& names = Consts::UPPER_CASE_NOTES;
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? 0 : 1U << static_cast<unsigned>(found - names.begin());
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
    _heardBefore.reset();
    _heldBack.reset();
    _shownAttack.reset();
    _shownSince = 0;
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

bool TargetZone::beganSince(std::optional<std::uint64_t> attack, std::uint64_t entered,
                            std::optional<std::uint64_t> after) {
    return attack && *attack + ATTACK_LEAD > entered && (!after || *attack > *after);
}

bool TargetZone::isRepeatWithoutAttack(const GRPElement& element,
                                       std::span<const std::shared_ptr<GRPElement>> elements,
                                       const AttackDetector& attacks, int ts) {
    if (element.isOnlySustainInTZ())
        return false;
    const auto held = _elems.find(element.getElementIndex());
    const auto entered = held != _elems.end() ? std::optional(held->second) : std::nullopt;
    if (mayBeRingOfLastMatch(element, elements, attacks, entered))
        return true;
    const GRPElement* previous = previousOf(elements, element.getElementIndex());
    if (!previous || !entered)
        return false;
    if (!PCP::ringCanPassFor(*previous, element)) {
        // The string of the element before that one may ring on through the previous one's: the element
        // waits for a pluck of its own.
        const GRPElement* before = previousOf(elements, previous->getElementIndex());
        return before && before->isMatched() && PCP::ringCanPassFor(*before, element) &&
               !isStruckSince(attacks, *entered);
    }
    // A pluck that was not heard in its own window must not be credited to the repeat after it.
    if (!isStruckSince(attacks, *entered))
        return true;
    // The repeat's own pluck, if it was struck, is then the attack before the one that the element matched
    // last was hit with: begun once it was due and after the match before.
    if (isLatestAttackOfLastMatch(element, elements, attacks))
        return !beganSince(attacks.previousAttack(), *entered, _heardBefore);
    return isPluckOfElementDue(element, elements, attacks, ts);
}

bool TargetZone::isStruckSince(const AttackDetector& attacks, std::uint64_t entered) {
    return attacks.hasAttackSince(entered - std::min(entered, ATTACK_LEAD));
}

bool TargetZone::mayBeRingOfLastMatch(const GRPElement& element,
                                      std::span<const std::shared_ptr<GRPElement>> elements,
                                      const AttackDetector& attacks, std::optional<std::uint64_t> entered) {
    if (!_lastMatch || std::cmp_greater_equal(_lastMatch->elemId, elements.size()) ||
        !PCP::ringCanPassFor(*elements[_lastMatch->elemId], element))
        return false;
    // Not struck since it was due: an attack before then is another's pluck, such as that of an element
    // between the two that was played wrong.
    if (entered && !isStruckSince(attacks, *entered))
        return true;
    // The element matched last may have been heard late, in the sound of this element's pluck: an attack
    // told only after that match, which began once this element was due, is this element's own. Unless that
    // match came before its own attack was told, which is then the attack told since.
    if (attacks.hasAttackSince(_lastMatch->heard))
        return false;
    const bool isToldSince = attacks.lastAttack() != _lastMatch->attackTold;
    return !isToldSince || !_lastMatch->wasStruck || !entered;
}

bool TargetZone::isLatestAttackOfLastMatch(const GRPElement& element,
                                           std::span<const std::shared_ptr<GRPElement>> elements,
                                           const AttackDetector& attacks) {
    if (!_lastMatch || !_lastMatch->wasStruck || attacks.lastAttack() != _lastMatch->attackTold ||
        std::cmp_greater_equal(_lastMatch->elemId, elements.size()))
        return false;
    // Two plucks within the attack's sound are told as one, and which it was only its time tells.
    const GRPElement& matched = *elements[_lastMatch->elemId];
    return !PCP::ringCanPassFor(element, matched) &&
           std::abs(_lastMatch->attackTs - matched.getTimestamp()) <=
               std::abs(_lastMatch->attackTs - element.getTimestamp());
}

bool TargetZone::isPluckOfElementDue(const GRPElement& element,
                                     std::span<const std::shared_ptr<GRPElement>> elements,
                                     const AttackDetector& attacks, int ts) {
    return std::ranges::any_of(_elems, [&](const auto& other) {
        if (std::cmp_greater_equal(other.first, elements.size()))
            return false;
        const GRPElement& due = *elements[other.first];
        return !due.isMatched() && !PCP::ringCanPassFor(element, due) &&
               isStruckSince(attacks, other.second) && !isPluckBefore(element, due, attacks, ts);
    });
}

void TargetZone::noteStrongest(const PCP& pcp, const AttackDetector& attacks) {
    if (attacks.lastAttack() != _shownAttack) {
        _shownAttack = attacks.lastAttack();
        _shownSince = 0;
    }
    for (const std::string_view name : pcp.strongest(SHOWN_CLASSES))
        _shownSince |= classBit(name);
}

bool TargetZone::isPluckBefore(const GRPElement& element, const GRPElement& due,
                               const AttackDetector& attacks, int ts) {
    const auto attack = attacks.lastAttack();
    if (!attack || attack != _shownAttack)
        return false;
    const double sinceMs = msBetween(*attack, _heard, attacks);
    const double attackTs = ts - sinceMs;
    if (sinceMs < DOUBT_MS ||
        std::abs(attackTs - element.getTimestamp()) >= std::abs(attackTs - due.getTimestamp()))
        return false;
    // The due element's own notes: a pluck of it would have shown them by now.
    unsigned dueOwn = 0;
    for (const std::string& name : due.getNotes())
        if (std::ranges::find(element.getNotes(), name) == element.getNotes().end())
            dueOwn |= classBit(name);
    return dueOwn != 0 && (_shownSince & dueOwn) == 0;
}

bool TargetZone::showsBeneathRing(const PCP& pcp, GRPElement& element,
                                  std::span<const std::shared_ptr<GRPElement>> elements,
                                  const AttackDetector& attacks) {
    if (!_lastMatch || !_lastMatch->wasStruck ||
        std::cmp_greater_equal(_lastMatch->elemId, elements.size()) || element.getNotes().size() != 1)
        return false;
    // The element just before, a single note of another pitch, still ringing.
    const GRPElement& ringing = *elements[_lastMatch->elemId];
    if (previousOf(elements, element.getElementIndex()) != &ringing || ringing.getNotes().size() != 1 ||
        ringing.getNotes().front() == element.getNotes().front() || PCP::ringCanPassFor(ringing, element) ||
        element.getTimestamp() - ringing.getTimestamp() > RING_MS)
        return false;
    // Struck since it was due, after that match.
    const auto held = _elems.find(element.getElementIndex());
    return held != _elems.end() && beganSince(attacks.lastAttack(), held->second, _lastMatch->heard) &&
           !pcp.getNoteBeneath(ringing.getNotes().front(), element).empty();
}

bool TargetZone::isPluckOfLaterRepeat(const GRPElement& element,
                                      std::span<const std::shared_ptr<GRPElement>> elements,
                                      std::uint64_t attack, double attackTs) {
    return std::ranges::any_of(_elems, [&](const auto& held) {
        if (held.first <= element.getElementIndex() || std::cmp_greater_equal(held.first, elements.size()))
            return false;
        const GRPElement& later = *elements[held.first];
        // A pluck is the element's whose time it is nearest.
        return !later.isMatched() && PCP::ringCanPassFor(element, later) &&
               beganSince(attack, held.second, std::nullopt) &&
               std::abs(attackTs - later.getTimestamp()) < std::abs(attackTs - element.getTimestamp());
    });
}

void TargetZone::match(GRPElement& element, std::span<const std::shared_ptr<GRPElement>> elements,
                       const PCP& pcp, int ts, std::uint64_t heard, const AttackDetector* attacks) {
    if (!element.isOnlySustainInTZ()) {
        const auto attack = attacks ? attacks->lastAttack() : std::nullopt;
        const auto held = _elems.find(element.getElementIndex());
        // Its own attack began once it was in the zone, and after the match before it: not that one's pluck.
        const auto isOwn = [&](std::optional<std::uint64_t> struck) {
            return held != _elems.end() &&
                   beganSince(struck, held->second,
                              _lastMatch ? std::optional(_lastMatch->heard) : std::nullopt);
        };
        const bool wasStruck = isOwn(attack);
        const double attackTs = attack ? ts - msBetween(*attack, heard, *attacks) : ts;
        // Heard late, in the sound of a later repeat's pluck, after a pluck of its own: the repeat keeps its
        // pluck.
        if (wasStruck && isOwn(attacks->previousAttack()) &&
            isPluckOfLaterRepeat(element, elements, *attack, attackTs))
            heard = *attack - 1;
        _heardBefore = _lastMatch ? std::optional(_lastMatch->heard) : std::nullopt;
        _lastMatch = LastMatch{element.getElementIndex(), heard, attack, wasStruck, attackTs};
    }
    element.setMatch(pcp, ts);
    if (GameContext::getGameStatus().isPractice() && element.isBubbleInTZ())
        GameContext::killPracticeTimer();
}

bool TargetZone::matchHeldBackRepeat(std::span<const std::shared_ptr<GRPElement>> elements,
                                     const AttackDetector& attacks, int ts) {
    if (!_heldBack)
        return false;
    const HeldBack heldBack = *_heldBack;
    const auto attack = attacks.lastAttack();
    const bool isNew = attack && attack != heldBack.attackBefore;
    // Either the frame holds the whole frame that showed the attack, and so the pluck itself, or the attack
    // began just after the frame.
    const bool isHeld = isNew && *attack + AttackDetector::FRAME <= heldBack.heard;
    const bool follows = isNew && !isHeld && *attack <= heldBack.heard + RING_BEFORE_PLUCK;
    if (!isHeld && !follows) {
        // The detector tells an attack within a hop of the end of its frame: later, none is coming.
        if (_heard > heldBack.heard + RING_BEFORE_PLUCK + ATTACK_LEAD)
            _heldBack.reset();
        return false;
    }
    _heldBack.reset();
    if (std::cmp_greater_equal(heldBack.elemId, elements.size()))
        return false;
    const std::shared_ptr<GRPElement> element = elements[heldBack.elemId];
    // The frame was kept for the element's hit, not for its sustain; and it sets the feel again, which a
    // later frame may have changed.
    if (!element->getIsInTargetZone() || !isMatchable(*element) || element->isOnlySustainInTZ() ||
        isRepeatWithoutAttack(*element, elements, attacks, ts) || !shows(heldBack.pcp, *element))
        return false;
    // A pluck after the frame is matched once it is told, and no sooner.
    if (follows)
        match(*element, elements, heldBack.pcp, ts, _heard, &attacks);
    else
        match(*element, elements, heldBack.pcp, heldBack.ts, heldBack.heard, &attacks);
    return true;
}

bool TargetZone::keepsFrameSinceAttack(int elemId, const AttackDetector& attacks) {
    return _heldBack && _heldBack->elemId == elemId && _heldBack->attackBefore == attacks.lastAttack();
}

void TargetZone::tryToMatch(const PCP& pcp, std::span<const int> elemIds, int ts,
                            const AttackDetector* attacks) {
    const auto& elements = AppContext::grpModel().getGRPData();
    if (attacks)
        noteStrongest(pcp, *attacks);
    if (attacks && matchHeldBackRepeat(elements, *attacks, ts))
        return;
    bool isFrameHeldBack = false;
    for (const int id : elemIds) {
        if (id < 0 || std::cmp_greater_equal(id, elements.size()))
            continue;
        // Held, since a listener may rebuild the lesson.
        const std::shared_ptr<GRPElement> element = elements[id];
        if (!isMatchable(*element))
            continue;
        const bool isHeldBack = attacks && isRepeatWithoutAttack(*element, elements, *attacks, ts);
        if (isHeldBack && isFrameHeldBack)
            continue;
        if (!shows(pcp, *element) &&
            (isHeldBack || !attacks || !showsBeneathRing(pcp, *element, elements, *attacks)))
            continue;
        if (isHeldBack) {
            // Its attack may be told only after this frame: the first repeat that it shows keeps it until
            // then.
            const int firstTs = keepsFrameSinceAttack(id, *attacks) ? _heldBack->firstTs : ts;
            _heldBack.emplace(HeldBack{id, ts, _heard, pcp, attacks->lastAttack(), firstTs});
            isFrameHeldBack = true;
            continue;
        }
        // A repeat whose pluck was in doubt is hit at the first frame that showed it after the pluck.
        const int hitTs = attacks && keepsFrameSinceAttack(id, *attacks) ? _heldBack->firstTs : ts;
        // A frame matches one element only, so it is not kept for another.
        if (isFrameHeldBack)
            _heldBack.reset();
        match(*element, elements, pcp, hitTs, _heard, attacks);
        return;
    }
}

} // namespace fretzel
