#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

#include <vector>

namespace fretzel {

/// The note lane's background: the bridge, and in each row a string with the holder that names it.
class LaneStrings : public Sprite {
public:
    explicit LaneStrings(Size lane);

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

    void addRow(int row, double bridgeMiddle);

    std::vector<Row> _rows;
};

} // namespace fretzel
