/*
 * Draws the red pick as a badge and gives its owner a gradient line whose texture can be swapped
 * between a left and a right version.
 */
#include "ui/player/RedPickSprite.h"

#include "ui/player/TunerPictures.h"

namespace fretzel {

RedPickSprite::RedPickSprite(Sprite& owner, double pickHeight)
    : NameBadge(Shape::Pick, tunerPictures().redPick(), pickHeight), _owner(owner) {}

void RedPickSprite::addRedLineToOwner(double x, double y, double height) {
    // The owner holds the line; a weak reference is kept here.
    _redGradiant = _owner.add<Image>();
    _redGradiant->setBounds({x, y, 0, height});
    redLineImg(false);
}

void RedPickSprite::redLineImg(bool isLeft) {
    const ITunerAssets& assets = tunerPictures();
    _redGradiant->setTexture(isLeft ? assets.redLineGradiantLeft() : assets.redLineGradiantRight());
}

} // namespace fretzel
