/*
 * Drives a lesson from choice to result. `startLesson` sends the user to the tuner, a tip or
 * straight to `run`, which requests the backing track; its `ready` signal leads to
 * `startPlayback`, and its end to the results screen. `_isInLesson` tells a paused lesson, which
 * is resumed, from one that has to be set up anew, so `resetLesson` must clear it before a
 * restart. The handlers hang on `_visit`, which `stop` cancels when the screen is left.
 */
#include "ui/screens/PlayerScreen.h"

#include "context/AppContext.h"
#include "context/IPresenter.h"
#include "core/PolyphonicProcessor.h"
#include "game/GameContext.h"
#include "model/GRPModel.h"
#include "model/UserCourse.h"
#include "model/UserTrack.h"
#include "ui/comps/TempoPane.h"
#include "ui/comps/popups/TipPopup.h"
#include "ui/player/BubbleArea.h"
#include "ui/player/LessonList.h"
#include "ui/player/LessonPlayback.h"
#include "ui/player/LessonReports.h"
#include "ui/player/LessonResult.h"
#include "ui/player/PlayerBottomCanvas.h"
#include "ui/player/PlayerHeader.h"
#include "ui/player/PlayerLeftCanvas.h"
#include "ui/player/PlayerRightCanvas.h"
#include "ui/theme/IAppAssets.h"
#include "utils/ApiHelper.h"
#include "utils/FretzelEvents.h"

#include <cmath>

namespace fretzel {
namespace {

// Of the stage's width.
constexpr double LIST_WIDTH = 0.5;
constexpr double LEFT_PANEL_WIDTH = 0.65;
/// Of its height.
constexpr double TIME_BAR_HEIGHT = 0.03;

constexpr Color DIMMER_COLOR = 0x000000;
constexpr double DIMMER_ALPHA = 0.5;
/// The edges of the paper that would show as seams between its tiles.
constexpr Padding PAPER_TRIM{.right = 3, .bottom = 3};

double panelTop() {
    return std::trunc(PlayerHeader::barHeight());
}

double panelHeight() {
    return stageHeight() - panelTop();
}

// Cut to a whole number, and the right panel takes the remainder, so the two meet without a gap: a
// stage 1001 wide gives 650 and 351.
double leftPanelWidth() {
    return std::trunc(LEFT_PANEL_WIDTH * stageWidth());
}

// The custom picture needs both an asset and the course's consent. The asset is tested first, so
// the course is not touched when there is none. Otherwise the grey paper is tiled, less 3 at its
// right and bottom edges.
Skin rightBackdropSkin() {
    const IAppAssets& assets = *AppContext::appAssets();
    const TexturePtr own = assets.getCustomUi(Constants::CUSTOM_UI_RIGHT_BG);
    if (own && AppContext::course()->playerCustomRightBG())
        return Skin::picture(own);
    const TexturePtr paper = assets.playerGrayTexture();
    return Skin::tiled(paper->subTexture(PAPER_TRIM.inside(paper->size())));
}

} // namespace

// Members are built in the order of their declaration, which this list relies on: `_content`
// before the panels inside it, and `_leftPanel` before `_lane`, which comes from it. The hooks
// given to `_prompts` reach `_tuning`, which is built later, so they must not be called during
// construction.
PlayerScreen::PlayerScreen()
    : _rightBackdrop(add<Image>(rightBackdropSkin())),
      _list(add<LessonList>(std::trunc(LIST_WIDTH * stageWidth()), stageHeight(),
                            static_cast<ILessonListOwner&>(*this))),
      _header(add<PlayerHeader>()),
      _content(add<Sprite>()),
      _leftPanel(_content.add<PlayerLeftCanvas>(0, panelTop(), leftPanelWidth(), panelHeight(),
                                                [this] { return toggleRightSide(); })),
      _rightPanel(_content.add<PlayerRightCanvas>(leftPanelWidth(), panelTop(),
                                                  stageWidth() - leftPanelWidth(), panelHeight())),
      _timeBar(_content.add<PlayerBottomCanvas>(stageWidth(), std::trunc(TIME_BAR_HEIGHT * stageHeight()))),
      _dimmer(_content.add<Image>(Skin::flat(DIMMER_COLOR, DIMMER_ALPHA))),
      _lane(_leftPanel.bubbleArea()),
      _loader(*this, _header),
      _prompts(*this, {.pauseLesson = [this] { pauseLesson(); },
                       .resumeLesson = [this] { resumeLesson(); },
                       .showHitHereCallout = [this] { _lane.showHitHereCallout(); },
                       .isTuner = [this] { return _tuning.isTuner(); }}),
      _tuning(*this, _leftPanel, _rightPanel) {
    _rightBackdrop.setName("RIGHT_BG");
    _rightBackdrop.setBounds(_rightPanel.builtBounds());
    _dimmer.setSize(stageWidth(), stageHeight());
    // The dimmer is the last child of `_content` and so lies above the panels. Blocking touches
    // there keeps them from reacting while the list is open.
    _dimmer.blockTouches();
    // The screen starts with the list open; `onTransitionComplete` closes it again when a track is
    // already chosen.
    startModal();

    connectHeader();
    connectCollaborators();
    transitionComplete.connect(_visit, [this] { onTransitionComplete(); });
    setBackButtonHandler(OwnerRef(_visit).guard([this] { backButton(); }));
    const auto& platformHooks = AppContext::screenNativeBehaviourFunctionMap();
    if (const auto hooks = platformHooks.find(ID); hooks != platformHooks.end())
        hooks->second.subscribeDeactivate(_visit, [this] { onHomePressed(); });
}

void PlayerScreen::connectHeader() {
    _header.lessonsTriggered.connect(_visit, [this] {
        _tuning.leave();
        backToLessonList();
    });
    _header.playPauseTriggered.connect(_visit, [this] { togglePlay(); });
    _header.rewindTriggered.connect(_visit, [this] { rewind(); });
    _header.tempoChosen.connect(_visit,
                                [this](int tempo, int tempoClass) { changeTempo(tempo, tempoClass); });
}

void PlayerScreen::connectCollaborators() {
    _loader.ready.connect(_visit, [this] { startPlayback(); });
    _loader.soundComplete.connect(_visit, [this] { mp3SoundCompleteHandler(); });
    // Tuning may begin while the list is open, so its start signal also closes the list.
    _tuning.started.connect(_visit, [this] {
        _timeBar.startTuner();
        endModel();
    });
    _tuning.ended.connect(_visit, [this](bool isDone) { onTuningEnded(isDone); });
}

void PlayerScreen::onTransitionComplete() {
    AppContext::presenter().postLoad();
    if (const auto track = AppContext::track()) {
        // Clears `_isInLesson` and the old lesson's views first, so that `preLesson` sets the
        // track up as a new lesson instead of resuming.
        resetLesson();
        _list.updateList(*track);
        preLesson();
    }
}

bool PlayerScreen::isListOpen() const {
    return _list.visible();
}

// Opening the list moves the header and the content right by its width: 500 on a stage 1000 wide.
// The backdrop lies outside `_content` and would stay behind, so it is hidden meanwhile.
void PlayerScreen::setListOpen(bool open) {
    _list.setVisible(open);
    _dimmer.setVisible(open);
    _rightBackdrop.setVisible(!open);
    _header.setX(open ? _list.width() : 0);
    _content.setX(_header.x());
}

void PlayerScreen::showLessonMenu() {
    pauseLesson();
    startModal();
    _header.closeCallouts();
    _lane.hideHitHereCallout();
}

void PlayerScreen::backToLessonList() {
    _list.bringToFront();
    _lane.stopHitHereCallot();
    _header.showLessonControls(false);
    _prompts.resetNoInput();
    unfoldRightPanel();
    showLessonMenu();
}

void PlayerScreen::preLesson() {
    _prompts.clearMisses();
    endModel();
    _lane.initBlastClips();
    startLesson();
}

// Serves a new lesson, the return from tuning, a resumed lesson and a restart. Restarts pass false
// so that the tips are not shown again.
void PlayerScreen::startLesson(bool showTips) {
    const auto track = AppContext::track();
    _header.buildMicGauge();
    _lane.hideHitHereCallout();
    _timeBar.init(_tuning.isTuner());
    // A lesson under way keeps its loaded model and name; only one that has not begun reads them
    // from the track.
    if (!_isInLesson) {
        AppContext::grpModel().initGRPModel(track->grp());
        _header.setLessonName(track->songName());
    }
    AppContext::presenter().postLoad();

    // Tuning comes first and ends this call early. When it is done, `onTuningEnded` calls
    // `startLesson` again, and the rest below is reached then.
    if (_tuning.isTuner()) {
        startTuner(false);
        _prompts.startNoInputTimer();
        return;
    }
    if (_isInLesson)
        resumeLesson();
    else if (showTips && !track->tips().empty())
        _tips = showPopup<TipPopup>(_visit, [this] { run(); });
    else
        run();
    _header.showLessonControls(true);
    AppContext::polyphonicProcessor()->setup();
}

void PlayerScreen::run() {
    LessonReports::lessonStarted();
    std::vector<int> tempos = AppContext::track()->supportedTempo();
    // NORMAL is put in front of the track's own tempos, so supported tempos A and B are offered as
    // NORMAL, A, B.
    tempos.insert(tempos.begin(), TempoPane::NORMAL);
    _header.setTempos(std::move(tempos));
    refreshTempoLabel();
    _isInLesson = true;
    _leftPanel.startLesson();
    _rightPanel.showHand();
    // Comes after the views are set up, because a cached backing track can be ready at once and
    // `startPlayback` then uses them immediately.
    _loader.request();
    ApiHelper::postStartTrack();
}

void PlayerScreen::startPlayback() {
    const auto player = AppContext::audioPlayer();
    // The time bar gets the total length before the player starts, so its scale is in place when
    // time begins to run.
    _timeBar.setTotalTime(player->getLength());
    _header.setPlaying(true);
    _lane.showHitHereCallout();
    _leftPanel.handleAudioLoaded();
    _timeBar.handleAudioLoaded();
    player->start();
    _prompts.startNoInputTimer();
}

void PlayerScreen::pauseLesson() {
    LessonPlayback::pause();
    _header.setPlaying(false);
}

void PlayerScreen::resumeLesson() {
    LessonPlayback::resume();
    _header.setPlaying(true);
}

// Drops the lesson's state but leaves the audio player alone; callers that need silence pause,
// stop or kill it themselves.
void PlayerScreen::resetLesson() {
    _prompts.clearMisses();
    _isInLesson = false;
    _lane.cleanBubbules();
    _lane.resetViewTime();
    _rightPanel.reset();
    GameContext::killPracticeTimer(false);
    FretzelEvents::dispatcher().resetLesson.dispatch();
}

// The reset clears `_isInLesson`, so `startLesson` takes the path to `run` and requests the
// backing track again, now at the new tempo. Without it the lesson would merely resume.
void PlayerScreen::restartLesson(int tempo) {
    _prompts.stopNoInputTimer();
    unfoldRightPanel();
    resetLesson();
    AppContext::track()->setTempo(tempo);
    startLesson(false);
    _header.setPlaying(true);
}

void PlayerScreen::stopMp3Loading() {
    _loader.abandon();
    resetLesson();
}

void PlayerScreen::mp3SoundCompleteHandler() {
    _isInLesson = false;
    // Cancels the screen's handlers and kills the player before the result is submitted, so no
    // late signal can disturb the way to the results.
    stop();
    LessonResult::submit(_header.tempoText());
    _lane.cleanBubbules();
    navigate(NAV_PLAY_END_SCREEN);
}

void PlayerScreen::togglePlay() {
    if (!AppContext::audioPlayer() || _tuning.isTuner())
        return;
    // The listening follows the playback: the processor and the no-input timer run only while the
    // lesson does, so a paused user is not prompted for silence.
    if (setAndRetIsPlay()) {
        AppContext::polyphonicProcessor()->start();
        _prompts.startNoInputTimer();
    } else {
        AppContext::polyphonicProcessor()->stop();
        _prompts.stopNoInputTimer();
    }
}

bool PlayerScreen::setAndRetIsPlay() {
    // Read before anything changes, since pausing or resuming would alter the answer.
    const bool isPlay = !LessonPlayback::isRunning();
    if (isPlay)
        resumeLesson();
    else
        pauseLesson();
    return isPlay;
}

void PlayerScreen::rewind() {
    if (const auto player = AppContext::audioPlayer()) {
        player->pause();
        restartLesson(AppContext::track()->tempo());
    }
}

void PlayerScreen::changeTempo(int newTempo, int tempoLabel) {
    const auto player = AppContext::audioPlayer();
    // Choosing the current tempo is ignored, which spares the user a restart from the beginning.
    if (!player || newTempo == AppContext::track()->tempo())
        return;
    // The old tempo and the progress are taken now because the restart overwrites the one and
    // begins the other afresh; the report below needs both.
    const int oldTempo = AppContext::track()->normalizedTempo();
    const int progress = LessonPlayback::progress();
    player->stop();
    // Outside tuning the restart passes through `run`, which writes its own unpadded tempo text,
    // so the padded text has to be set after it.
    restartLesson(newTempo);
    // Always four characters. The text also goes into the report of the lesson's end.
    _header.setTempoText((tempoLabel < TempoPane::NORMAL ? " " : "") + TempoPane::textOf(tempoLabel));
    LessonReports::tempoChanged(oldTempo, tempoLabel, progress);
}

void PlayerScreen::refreshTempoLabel() {
    if (const auto track = AppContext::track())
        _header.setTempoText(TempoPane::textOf(TempoPane::classOf(track->tempo())));
}

void PlayerScreen::startTuner(bool isTemporal) {
    _header.buildMicGauge();
    _tuning.start(isTemporal);
}

void PlayerScreen::onTuningEnded(bool isDone) {
    // First, since a lesson whose track is in the cache starts the timer for itself at once.
    _prompts.stopNoInputTimer();
    // An abandoned tuning, or a finished one with no track chosen, ends on the list.
    if (isDone && AppContext::track())
        startLesson();
    else
        showLessonMenu();
}

// Undoes one layer per press. A load is given up first, then an open prompt takes the press.
// Otherwise an open list leads to the market, and a lesson leads back to the list.
void PlayerScreen::backButton() {
    if (_loader.isLoading() || _tuning.isLoading())
        stopMp3Loading();
    if (_prompts.dismiss())
        return;
    // A running tuning ends on the list, from which the same press leads on to the market.
    _tuning.leave();
    if (isListOpen()) {
        switchToMarketScreen();
        return;
    }
    if (_tips)
        FZPopupManager::hide(*_tips);
    backToLessonList();
}

void PlayerScreen::switchToMarketScreen() {
    // Checked before `stop` kills the player whose progress is read. A lesson left at 40 is
    // reported as quit; one at 100 or not yet begun is not.
    if (LessonPlayback::hasBegun() && LessonPlayback::progress() < 100)
        LessonReports::lessonQuit();
    stop();
    resetLesson();
    navigate(NAV_MARKET_SCREEN);
}

// Runs on the ways out and again from `disposed`, so it must bear being called twice, with or
// without a player.
void PlayerScreen::stop() {
    // First, so that signals raised by the steps below no longer reach the handlers; an ended
    // tuning, for instance, would otherwise open the list again.
    _visit.cancelAll();
    setTouchable(false);
    if (const auto player = AppContext::audioPlayer())
        player->kill();
    AppContext::polyphonicProcessor()->stop();
    _prompts.stop();
    _tuning.leave();
    _header.closeCallouts();
    _lane.hideHitHereCallout(true);
}

bool PlayerScreen::toggleRightSide() {
    return _rightPanel.toggle();
}

void PlayerScreen::unfoldRightPanel() {
    // The left panel does the switching, and it is asked only when the right panel is folded,
    // since a toggle would fold an open one away.
    if (_rightPanel.isMinimized())
        _leftPanel.manualHideShowFB();
}

} // namespace fretzel
