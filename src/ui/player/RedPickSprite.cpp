#include "ui/player/RedPickSprite.h"

#include "context/AppContext.h"
#include "ui/theme/IAppAssets.h"

namespace fretzel {

RedPickSprite::RedPickSprite(Sprite& owner, double pickHeight)
    : NameBadge(Shape::Pick, AppContext::appAssets()->tunerAssets().redPick(), pickHeight), _owner(owner) {}

void RedPickSprite::addRedLineToOwner(double x, double y, double height) {
    _redGradiant = _owner.add<Image>();
    _redGradiant->setBounds({x, y, 0, height});
    redLineImg(false);
}

void RedPickSprite::redLineImg(bool isLeft) {
    const ITunerAssets& assets = AppContext::appAssets()->tunerAssets();
    _redGradiant->setTexture(isLeft ? assets.redLineGradiantLeft() : assets.redLineGradiantRight());
}

} // namespace fretzel
