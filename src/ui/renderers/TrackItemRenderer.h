#pragma once

#include "platform/controls/Container.h"
#include "platform/controls/List.h"

namespace fretzel {

class UserTrack;

/// One row of the lesson list: the lesson's stop on the course's path, its state or top score, its title and
/// how it is played. A tap on a lesson that is available selects the row in its list.
class TrackItemRenderer : public Sprite {
public:
    TrackItemRenderer(List& owner, std::size_t index, std::shared_ptr<const UserTrack> data, double width);

    /// Shows the lesson as it is now.
    void draw();

private:
    void drawBackground();
    void drawTexts(double left, double pictureScale);
    void drawIcons(double right);

    std::shared_ptr<const UserTrack> _data;
};

} // namespace fretzel
