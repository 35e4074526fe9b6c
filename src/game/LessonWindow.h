#pragma once

#include "game/ElementPassage.h"
#include "model/GRPModel.h"

#include <deque>
#include <span>

namespace fretzel {

/// The stretch of a lesson that is in view as the clock runs. It moves the elements in it through the target
/// zone, and looks at no others, so a frame costs the same however long the lesson is. Elements are named by
/// their place in the list it was given.
class LessonWindow {
public:
    /// In ms of lesson time. It must take in the hit window.
    struct Reach {
        /// An element comes into view this long before its time,
        int ahead = 0;
        /// and leaves it this long after the end of its sustain.
        int behind = 0;
        /// See `ElementPassage::updateState`.
        double sustainTail = 0;
    };
    using StepHandler = std::function<void(std::size_t element, ElementPassage::Step)>;

    /// Clears the target zone.
    explicit LessonWindow(const GRPModel::Elements& elements);

    /// Runs one frame at lesson time `now`, and tells `onStep` of every step that an element takes.
    void advance(int now, const Reach& reach, const StepHandler& onStep);

    /// In ascending order.
    [[nodiscard]] std::span<const std::size_t> inView() const { return _inView; }

private:
    [[nodiscard]] int timeOf(std::size_t element) const;
    void admit(double until);
    /// Answers whether the element stays in view.
    bool step(std::size_t element, int now, const Reach& reach, const StepHandler& onStep);

    std::deque<ElementPassage> _passages;
    /// The elements still to come, the earliest last: a notation need not be in the order of time.
    std::vector<std::size_t> _toCome;
    std::vector<std::size_t> _inView;
};

} // namespace fretzel
