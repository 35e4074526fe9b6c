/*
 * Builds a waiting display from an optional overlay and a centred column of animation and label.
 * The constructor derives the sizes in a chain: the box gives the clip's height, and the clip
 * gives the font size. The animation is tied to the stage, starting when the control is added and
 * stopping when it is removed.
 */
#include "ui/comps/BusyControl.h"

#include "context/AppContext.h"
#include "dictionary/Dictionary.h"
#include "ui/comps/popups/FZPopupManager.h"
#include "ui/theme/FretzelMobileTheme.h"
#include "ui/theme/IAppAssets.h"

namespace fretzel {
namespace {
constexpr double FONT_SIZE_PER_CLIP_HEIGHT = 0.22;
}

BusyControl::BusyControl(const Stage* s, double w, double h, bool useOverlay, double stageControlRatio)
    : _overlay(useOverlay ? &add<Image>(FZPopupManager::defaultOverlayFactory()) : nullptr),
      _box(add<Container>(Layout::column(Align::Center, Align::Center))),
      _mc(_box.add<FrameClip>(AppContext::appAssets()->preloaderTextures())),
      _txt(_box.add<Label>(AppContext::getText(Dictionary::LBL_BUSY_CONTROL_LOADING_TXT))) {
    if (_overlay)
        _overlay->blockTouches();
    // A stage takes precedence over w and h. With a box 600 high and the default ratio of 0.15,
    // the clip is 90 high and the font size 19.8, so the clip must be scaled before the format
    // reads its height.
    const Size box = s ? s->size() : Size{w, h};
    _box.setSize(box.width, box.height);
    _mc.scaleToHeight(box.height * stageControlRatio);
    _txt.setMaxWidth(box.width);
    _txt.setTextFormat(Dictionary::withEmbedFonts({.font = FontFamily::ROPA_SANS,
                                                   .size = _mc.height() * FONT_SIZE_PER_CLIP_HEIGHT,
                                                   .color = FretzelMobileTheme::WHITE_TEXT_COLOR,
                                                   .align = TextAlign::Justify}));
}

void BusyControl::setFontColor(Color color) {
    // The constructor has set a format, so value() has one to return.
    TextFormat format = _txt.textFormat().value();
    format.color = color;
    format.bold = true;
    _txt.setTextFormat(Dictionary::withEmbedFonts(format));
}

void BusyControl::setOverlayOpacity(double opacity) {
    if (_overlay)
        _overlay->setAlpha(opacity);
}

void BusyControl::resetOverlaypacity() {
    setOverlayOpacity(FZPopupManager::OVERLAY_ALPHA);
}

void BusyControl::addedToStage() {
    Stage::current().animations().add(_mc);
    _mc.play();
}

void BusyControl::removedFromStage() {
    _mc.stop();
    Stage::current().animations().remove(_mc);
}

} // namespace fretzel
