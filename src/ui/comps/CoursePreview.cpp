/*
 * Plays a course's preview track from a round control that is idle, loading or playing. A tap on
 * play requests the track, whose answer supplies the address for an MP3 player, and the sound
 * starts once that has loaded. Pausing, a bad answer and a failed load all go through
 * pausePreview, which drops the run and returns to idle. The pending work belongs to _run, so
 * cancelling that ends a preview at whichever stage it has reached.
 */
#include "ui/comps/CoursePreview.h"

#include "context/AppContext.h"
#include "model/UserTrack.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Numbers.h"
#include "ui/comps/MarketText.h"
#include "ui/theme/IAppAssets.h"
#include "utils/ApiHelper.h"
#include "utils/FZAnalytics.h"

namespace fretzel {
namespace {

constexpr char CIRCLE_TEXTURE[] = "market_pre_view_circle";

// Fractions of the control's diameter.
constexpr double CIRCLE_RADIUS = 0.48;
constexpr double ICON_SIDE = 0.7;
constexpr double LABEL_RISE = 1 / 2.5;
constexpr double LABEL_WIDTH = 0.6;

/// Of the room that the icon leaves in the picture area, the part above it.
constexpr double ROOM_ABOVE_ICON = 1 / 1.9;
/// As a fraction of the stage's width.
constexpr double FONT_SIZE = 0.0155;

constexpr double CIRCLE_ALPHA = 0.6;
constexpr double PLAY_ALPHA = 0.5;
constexpr double PAUSE_ALPHA = 0.8;
constexpr double LABEL_ALPHA = 0.8;

TexturePtr circleTexture(double d) {
    IAppAssets& assets = *AppContext::appAssets();
    // Drawn on first use and then taken from the assets. At a diameter of 200 the radius is 96,
    // which leaves 4 pixels free on each side so the edge is not cut off.
    if (!assets.getTexture(CIRCLE_TEXTURE)) {
        Bitmap circle(toInt(d), toInt(d));
        circle.fillCircle({d / 2, d / 2}, d * CIRCLE_RADIUS, 0x000000, CIRCLE_ALPHA);
        assets.addTexture(CIRCLE_TEXTURE, Texture::fromBitmap(std::move(circle)));
    }
    return assets.getTexture(CIRCLE_TEXTURE);
}

} // namespace

CoursePreview::CoursePreview(const UserCourse& course, double side, double d)
    : _courseName(course.title()),
      _trackId(course.preview().value_or("")),
      _circle(add<Image>(circleTexture(d))),
      _playIcon(add<Image>(Skin::picture(AppContext::appAssets()->generalPlay()).withAlpha(PLAY_ALPHA))),
      _pauseIcon(add<Image>(Skin::picture(AppContext::appAssets()->generalPause()).withAlpha(PAUSE_ALPHA))),
      _preLabel(add<Label>("", TextFormat{.font = FontFamily::ANTON,
                                          .size = stageWidth() * FONT_SIZE,
                                          .color = MarketText::WHITE,
                                          .align = TextAlign::Center})) {
    _circle.centerOn({side / 2, side / 2});
    // With side at 300 and d at 200, the icons are 140 across at x 80 and y 84, a little below the
    // middle to leave room for the label.
    const double iconSide = d * ICON_SIDE;
    for (Image* icon : {&_playIcon, &_pauseIcon})
        icon->setBounds({(side - iconSide) / 2, (side - iconSide) * ROOM_ABOVE_ICON, iconSide, iconSide});
    _playIcon.onTap(this, [this] { playPreview(); });
    _pauseIcon.onTap(this, [this] { pausePreview(); });

    _preLabel.setAlpha(LABEL_ALPHA);
    _preLabel.setWidth(d * LABEL_WIDTH);
    // The width must be set first, as the centring reads it. In the same example the label is 120
    // wide at x 90, and its top is at 150 - 80 = 70.
    _preLabel.setPosition((side - _preLabel.width()) / 2, side / 2 - d * LABEL_RISE);
    showState(State::Idle);
}

// Loading shows neither icon, so there is nothing to tap for a second request while one is under
// way. Idle and playing share the same label text.
void CoursePreview::showState(State state) {
    _playIcon.setVisible(state == State::Idle);
    _pauseIcon.setVisible(state == State::Playing);
    _preLabel.setText(AppContext::getText(state == State::Loading ? Dictionary::LBL_COURSE_LOADING_TEXT
                                                                  : Dictionary::LBL_COURSE_PREVIEW_TEXT));
}

void CoursePreview::playPreview() {
    showState(State::Loading);
    ApiHelper::getTrack(
        _run, [this](const Json& answer) { getPreviewTrackCallback(answer); }, _trackId);
    // Sent without waiting for the answer, so it also counts previews that then fail to load.
    report("Preview Start");
}

void CoursePreview::getPreviewTrackCallback(const Json& answer) {
    const auto url = UserTrack(JsonUtil::object(answer, "track")).mp3Url();
    if (!ServerAnswer::isSuccess(answer) || !url) {
        pausePreview();
        return;
    }
    // emplace destroys a player left over from a preview that ran to its end, then builds a new
    // one under the same owner.
    _mp3p.emplace(
        _run, MP3Player::Handlers{
                  .onComplete = [this](MP3Player::LoadResult result) { previewLoadCompleteHandler(result); },
                  .onSoundComplete = [this] { previewSoundCompleteHandler(); }});
    _mp3p->loadAudio(*url);
}

void CoursePreview::previewLoadCompleteHandler(MP3Player::LoadResult result) {
    if (result == MP3Player::LoadResult::Failed) {
        pausePreview();
        return;
    }
    showState(State::Playing);
    _mp3p->start();
}

// The finished player stays in _mp3p until the next run replaces it or stopPreviewMp3 drops it.
// The end is reported here and not in pausePreview, so a preview that the user stops sends no such
// event.
void CoursePreview::previewSoundCompleteHandler() {
    showState(State::Idle);
    report("Preview Ended");
}

void CoursePreview::pausePreview() {
    stopPreviewMp3();
    showState(State::Idle);
}

void CoursePreview::stopPreviewMp3() {
    // Cancelled before the player goes, so that a late track answer cannot create another one. The
    // player may not exist yet if the track is still being requested.
    _run.cancelAll();
    if (_mp3p)
        _mp3p->stop();
    _mp3p.reset();
}

void CoursePreview::report(const std::string& event) const {
    AppContext::analytics().track(event, {{"Course name", _courseName}});
}

} // namespace fretzel
