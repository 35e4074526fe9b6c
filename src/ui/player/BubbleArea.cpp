/*
 * Runs the note lane: on each frame it reads the backing track's time, has the bubble stream draw
 * for that moment, and answers the steps that the stream reports with light, blasts, praise and
 * fingering. The track's clock, not the frame time, places the bubbles, so they follow the music
 * through pauses. A lesson is lined up by startLesson, and the frames start with
 * handleAudioLoaded. The view time lives in a scale shared with the stream, and tuner mode hides
 * the target line and the bubbles.
 */
#include "ui/player/BubbleArea.h"

#include "audio/MP3Player.h"
#include "context/AppContext.h"
#include "game/GameContext.h"
#include "game/TargetZone.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Runtime.h"
#include "ui/player/BubbleStream.h"
#include "ui/player/Fretboard.h"
#include "ui/player/HitEffects.h"
#include "ui/player/HitHereCallout.h"
#include "ui/player/LaneStrings.h"
#include "ui/player/LaneTuning.h"
#include "ui/player/TargetLine.h"

namespace fretzel {

// Members are built in the order of their declaration in the header: the strings need their tabs,
// the stream needs the scale and the strings, and the callout needs the target line. Reordering
// the declarations would hand out references to members not yet set.
BubbleArea::BubbleArea(double x, double y, double w, double h)
    : _scale(w),
      _stringTabs(add<Sprite>()),
      _strings(add<LaneStrings>(Size{w, h}, _stringTabs)),
      _targetLine(add<TargetLine>(h)),
      _bubbles(add<BubbleStream>(_scale, _strings)),
      _effects(add<HitEffects>()),
      _callout(std::make_unique<HitHereCallout>(_targetLine.topPointer())) {
    setBounds({x, y, w, h});
    // The strings' names stay readable over whatever passes under them; the blasts stay on top.
    _stringTabs.setSize(w, h);
    _stringTabs.bringToFront();
    _effects.bringToFront();
    _targetLine.setX(_scale.targetZoneX());
    // The flag already starts out true, but this call is what hides the target line and the
    // bubbles.
    enterTunerMode();
    AppContext::grpModel().setNoteLane(this, *this);
}

// Defined here, where the types behind the unique pointers are complete; the header only declares
// them.
BubbleArea::~BubbleArea() = default;

void BubbleArea::initBlastClips() {
    _effects.initBlastClips();
}

void BubbleArea::startLesson() {
    // Must precede drawTargetzone() below, which reads the mode and would otherwise keep the line
    // and the bubbles hidden.
    leaveTunerMode();
    _strings.reset();
    _targetLine.reset();
    _effects.disposeChildren();
    _bubbles.start(AppContext::grpModel().getGRPData());
    drawTargetzone();
}

void BubbleArea::handleAudioLoaded() {
    // Drops an earlier frame callback, so that a second load does not draw twice per frame.
    _frames.cancelAll();
    Runtime::clock().everyFrame(_frames, [this](Seconds passed) { draw(passed); });
}

void BubbleArea::cleanBubbules() {
    _bubbles.clear();
}

void BubbleArea::resetViewTime() {
    // The next frame that draws bubbles then shows the fingering of the first element again.
    _isFirstDraw = true;
    _scale.setViewTime(LaneScale::FULL_VIEW_TIME);
}

void BubbleArea::showHitHereCallout() {
    _callout->show();
}

void BubbleArea::hideHitHereCallout(bool isEndLesson) {
    _callout->hide(isEndLesson);
}

void BubbleArea::stopHitHereCallot() {
    _callout->stopTimer();
}

void BubbleArea::startTuner(const Tuner::StringNames& /*names*/, bool /*isTemporal*/) {
    // The new tuning is built before the assignment destroys the previous one.
    _tuning = std::make_unique<LaneTuning>(*this);
}

void BubbleArea::enterTunerMode() {
    _isTunerMode = true;
    _targetLine.setVisible(false);
    _bubbles.setVisible(false);
}

void BubbleArea::drawTargetzone() {
    _targetLine.setVisible(!_isTunerMode);
    _bubbles.setVisible(!_isTunerMode);
}

double BubbleArea::rowTop(int row) const {
    return _strings.stringBounds(row).y;
}

double BubbleArea::stringX() const {
    return _strings.stringBounds(0).x;
}

double BubbleArea::highlightHeight(int row) const {
    return _strings.highlightHeight(row);
}

int BubbleArea::bubbleRadius() const {
    return Bubble::radius();
}

void BubbleArea::updateViewtime(double factor) {
    // Factors build on each other until resetViewTime(): 4000 times 1.5 gives 6000, and a second
    // 1.5 gives 9000.
    _scale.setViewTime(toInt(_scale.viewTime() * factor));
}

void BubbleArea::draw(Seconds passed) {
    // On top of the frame's own step: the player's animations are timed for this double speed.
    Stage::current().animations().advanceTime(passed);

    const auto player = AppContext::audioPlayer();
    // A pause holds the bubbles where they are, while the animations above have already moved on.
    if (GameContext::isPracticePaused() || !player || !player->isPlaying())
        return;
    const int now = player->getTimeInMs();
    // While the track's time is still zero the bubbles are blanked, and the first-draw flag stays
    // set for the first frame with a real time.
    if (now == 0) {
        _bubbles.blank();
        return;
    }
    if (std::exchange(_isFirstDraw, false))
        showFingering(0);
    _bubbles.draw(now,
                  [this](const BubbleGroup& group, ElementPassage::Step step) { handleStep(group, step); });
}

// A hit and a miss both move the fingering on to the next element, but only a hit sets off the
// effects. The line dims only when no other element is left in the target zone.
void BubbleArea::handleStep(const BubbleGroup& group, ElementPassage::Step step) {
    using enum ElementPassage::Step;
    if (step == BubbleAdded)
        _targetLine.lightUp();
    if (step == Hit)
        handleHit(group);
    if (step == Hit || step == Missed) {
        if (TargetZone::isEmpty())
            _targetLine.dim();
        // After element 4 this asks for element 5; after the last one there is none, and the
        // diagram stays as it is.
        showFingering(group.getGEPElement().getElementIndex() + 1);
    }
}

void BubbleArea::handleHit(const BubbleGroup& group) {
    _callout->handleHit();
    // Chosen once for the whole group, so a chord on three strings sets off three blasts with the
    // same finger.
    const auto finger = group.getGEPElement().getLowestLeftHandFingering();
    for (const int row : group.stringIndexes()) {
        _strings.flash(row);
        _effects.blast(finger, {_targetLine.x(), double(_strings.middleOf(row))});
    }
}

void BubbleArea::showFingering(std::size_t elementId) {
    if (const GRPElement* element = _bubbles.element(elementId))
        Fretboard::handleTZChange(*element);
}

} // namespace fretzel
