#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

#include <vector>

namespace fretzel {

/// The note lane's background: the bridge, and in each row a string with the holder that names it.
class LaneStrings : public Sprite {
public:
    /// The holders stand on `tabs`, a layer of the lane's own place and size above its bubbles, so that no
    /// bubble or sustain passing by hides a string's name. It must outlive the strings.
    LaneStrings(Size lane, Sprite& tabs);

    /// Names the strings after the notation's tuning, and puts out every flash.
    void reset();
    /// Lights a string up for a moment.
    void flash(int row);

    [[nodiscard]] Rect stringBounds(int row) const { return _rows.at(row).string.bounds(); }
    /// The line on which the row's bubbles are centred, in whole pixels.
    [[nodiscard]] int middleOf(int row) const;
    [[nodiscard]] double highlightHeight(int row) const { return _rows.at(row).highlight.height(); }

private:
    struct Row {
        DisplayObject& string;
        DisplayObject& highlight;
        Image& holder;
    };

    void addRow(int row, double bridgeMiddle, Sprite& tabs);

    std::vector<Row> _rows;
};

} // namespace fretzel
