/*
 * Keeps one group per element and, on each draw, moves the lesson's window to the given time,
 * passes the resulting steps to the groups and fills the three batches from those in view. An
 * element's id is its index in the list given to `start`. The groups point into the stream's own
 * art, so they must not outlive it.
 */
#include "ui/player/BubbleStream.h"

#include "context/AppContext.h"
#include "platform/runtime/Numbers.h"

namespace fretzel {

BubbleStream::BubbleStream(const LaneScale& scale, const LaneStrings& strings)
    : _scale(scale),
      _strings(strings),
      _rightHandTxturea(*AppContext::appAssets()),
      _imgCont(add<ImageBatch>()),
      _fontCont(add<ImageBatch>()),
      _labelCont(add<ImageBatch>()) {}

void BubbleStream::start(const GRPModel::Elements& elements) {
    blank();
    _lesson = std::make_shared<Lesson>(LessonWindow(elements));
    _lesson->itemsToDraw.reserve(elements.size());
    for (const auto& element : elements)
        _lesson->itemsToDraw.emplace_back(*element, _rightHandTxturea, _strings, _scale.msPerPixel());
}

void BubbleStream::clear() {
    blank();
    _lesson.reset();
}

void BubbleStream::blank() {
    for (ImageBatch* batch : {&_imgCont, &_fontCont, &_labelCont})
        batch->clear();
}

void BubbleStream::draw(int now, const StepHandler& onStep) {
    // Held, since whoever hears of a miss may end the lesson.
    const std::shared_ptr<Lesson> lesson = _lesson;
    if (!lesson)
        return;
    const int radius = Bubble::radius();
    const LessonWindow::Reach reach{_scale.viewTime(), _scale.targetZoneTime(), radius * _scale.msPerPixel()};
    // Steps come before the tiles are gathered, so a changed look shows in this same frame. The
    // group changes first, and the handler then sees it up to date.
    lesson->window.advance(now, reach, [&](std::size_t id, ElementPassage::Step step) {
        lesson->itemsToDraw[id].show(step, now);
        onStep(lesson->itemsToDraw[id], step);
    });

    blank();
    for (const std::size_t id : lesson->window.inView()) {
        const BubbleGroup& group = lesson->itemsToDraw[id];
        const double ahead = double(group.getGEPElement().getTimestamp()) - now;
        // A group's bubbles have their middle at x = radius, so the group is placed one radius to
        // the left of where its time falls on the lane. Whole pixels keep its tiles aligned.
        const Point place{double(toInt(_scale.xOf(ahead) - radius)), 0};
        _imgCont.add(group.getQB(), place);
        _fontCont.add(group.getFontQB(), place);
        _labelCont.add(group.getLabelQB(), place);
    }
}

const GRPElement* BubbleStream::element(std::size_t id) const {
    return _lesson && id < _lesson->itemsToDraw.size() ? &_lesson->itemsToDraw[id].getGEPElement() : nullptr;
}

} // namespace fretzel
