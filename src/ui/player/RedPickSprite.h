#pragma once

#include "platform/display/Image.h"
#include "ui/player/NameBadge.h"

namespace fretzel {

/// The meter's red pick, with the line that joins it to the centre. The line belongs to the meter, so that it
/// stays in place while the pick moves.
class RedPickSprite : public NameBadge {
public:
    RedPickSprite(Sprite& owner, double pickHeight);

    /// Puts the line, as yet without width, on top of the owner's children. The rest works only after this.
    void addRedLineToOwner(double x, double y, double height);

    [[nodiscard]] double redLineWidth() const { return _redGradiant->width(); }
    void setRedLineWidth(double width) { _redGradiant->setWidth(width); }
    [[nodiscard]] double redLineX() const { return _redGradiant->x(); }
    void setRedLineX(double x) { _redGradiant->setX(x); }

    /// Makes the line strongest at its left end, or at its right one, as it is at first.
    void redLineImg(bool isLeft);

private:
    Sprite& _owner;
    Weak<Image> _redGradiant;
};

} // namespace fretzel
