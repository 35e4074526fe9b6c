#pragma once

#include "game/LessonWindow.h"
#include "platform/display/ImageBatch.h"
#include "platform/display/Sprite.h"
#include "ui/player/BubbleGroup.h"
#include "ui/player/LaneScale.h"

namespace fretzel {

/// A lesson's bubbles on their way along the lane. However many show, they are drawn in three batches:
/// pictures, fret numbers and chord names.
class BubbleStream : public Sprite {
public:
    using StepHandler = std::function<void(const BubbleGroup&, ElementPassage::Step)>;

    /// Both must outlive the stream.
    BubbleStream(const LaneScale& scale, const LaneStrings& strings);

    /// Makes a group for each element, in place of those it had.
    void start(const GRPModel::Elements& elements);
    /// Drops the groups.
    void clear();
    /// Shows nothing until the next `draw`.
    void blank();

    /// Moves the lesson on to the time `now` and draws it. `onStep` hears of each step after its group.
    void draw(int now, const StepHandler& onStep);

    /// The element of that id; null when the lesson has none.
    [[nodiscard]] const GRPElement* element(std::size_t id) const;

private:
    struct Lesson {
        LessonWindow window;
        std::vector<BubbleGroup> itemsToDraw;
    };

    const LaneScale& _scale;
    const LaneStrings& _strings;
    BubbleArt _rightHandTxturea;
    ImageBatch& _imgCont;
    ImageBatch& _fontCont;
    ImageBatch& _labelCont;
    std::shared_ptr<Lesson> _lesson;
};

} // namespace fretzel
