/*
 * Moves elements from a list sorted by time into the view, steps each one there once per frame or
 * more, and drops those whose time is over.
 */
#include "game/LessonWindow.h"

#include "game/TargetZone.h"

#include <algorithm>

namespace fretzel {

using Step = ElementPassage::Step;

LessonWindow::LessonWindow(const GRPModel::Elements& elements) {
    TargetZone::clear();
    for (const auto& element : elements) {
        _toCome.push_back(_passages.size());
        // A passage's hit handler holds its address, so passages must not move: a deque leaves
        // them in place as it grows.
        _passages.emplace_back(element);
    }
    std::ranges::sort(_toCome, std::greater(), [this](std::size_t element) { return timeOf(element); });
}

void LessonWindow::advance(int now, const Reach& reach, const StepHandler& onStep) {
    admit(double(now) + reach.ahead);
    std::size_t kept = 0;
    for (const std::size_t element : _inView)
        if (step(element, now, reach, onStep))
            _inView[kept++] = element;
    // Elements that stay were moved to the front in their old order; the rest is cut off.
    _inView.resize(kept);
}

int LessonWindow::timeOf(std::size_t element) const {
    return _passages[element].element().getTimestamp();
}

void LessonWindow::admit(double until) {
    // Inserted by index, not by time, which keeps the view ascending.
    for (; !_toCome.empty() && timeOf(_toCome.back()) <= until; _toCome.pop_back())
        _inView.insert(std::ranges::upper_bound(_inView, _toCome.back()), _toCome.back());
}

bool LessonWindow::step(std::size_t element, int now, const Reach& reach, const StepHandler& onStep) {
    ElementPassage& passage = _passages[element];
    if (passage.waitIfDue(now))
        onStep(element, Step::WaitStarted);

    // One step a frame; but an element that leaves takes all that a long frame has left it owing.
    const bool stays = now <= passage.element().getMaxSustian() + timeOf(element) + reach.behind;
    for (Step taken; (taken = passage.updateState(now, reach.sustainTail)) != Step::None;) {
        onStep(element, taken);
        if (stays)
            break;
    }
    return stays;
}

} // namespace fretzel
