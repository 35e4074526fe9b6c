#include "ui/player/BubbleStream.h"

#include "context/AppContext.h"
#include "platform/runtime/Numbers.h"

namespace fretzel {

BubbleStream::BubbleStream(const LaneScale& scale, const LaneStrings& strings)
    : _scale(scale),
      _strings(strings),
      _art(*AppContext::appAssets()),
      _pictures(add<ImageBatch>()),
      _numbers(add<ImageBatch>()),
      _labels(add<ImageBatch>()) {}

void BubbleStream::start(const GRPModel::Elements& elements) {
    blank();
    _lesson = std::make_shared<Lesson>(LessonWindow(elements));
    _lesson->groups.reserve(elements.size());
    for (const auto& element : elements)
        _lesson->groups.emplace_back(*element, _art, _strings, _scale.msPerPixel());
}

void BubbleStream::clear() {
    blank();
    _lesson.reset();
}

void BubbleStream::blank() {
    for (ImageBatch* batch : {&_pictures, &_numbers, &_labels})
        batch->clear();
}

void BubbleStream::draw(int now, const StepHandler& onStep) {
    // Held, since whoever hears of a miss may end the lesson.
    const std::shared_ptr<Lesson> lesson = _lesson;
    if (!lesson)
        return;
    const int radius = Bubble::radius();
    const LessonWindow::Reach reach{_scale.viewTime(), _scale.targetZoneTime(), radius * _scale.msPerPixel()};
    lesson->window.advance(now, reach, [&](std::size_t id, ElementPassage::Step step) {
        lesson->groups[id].show(step, now);
        onStep(lesson->groups[id], step);
    });

    blank();
    for (const std::size_t id : lesson->window.inView()) {
        const BubbleGroup& group = lesson->groups[id];
        const double ahead = double(group.getGEPElement().getTimestamp()) - now;
        const Point place{double(toInt(_scale.xOf(ahead) - radius)), 0};
        _pictures.add(group.getQB(), place);
        _numbers.add(group.getFontQB(), place);
        _labels.add(group.getLabelQB(), place);
    }
}

const GRPElement* BubbleStream::element(std::size_t id) const {
    return _lesson && id < _lesson->groups.size() ? &_lesson->groups[id].getGEPElement() : nullptr;
}

} // namespace fretzel
