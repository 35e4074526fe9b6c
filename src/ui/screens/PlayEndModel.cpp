/*
 * Turns the last lesson's score into an outcome, and from that outcome chooses the badge, the
 * button labels, the next lesson and what a share posts. `init` has to run first, because the
 * other answers read the outcome and score it stores. A share goes from `postShare` to
 * `onShareAnswer`. When the server rejects the credentials, it passes through a new login and back
 * to `postShare`, and a flag shared by all models limits that detour to one.
 */
#include "ui/screens/PlayEndModel.h"

#include "authenticate/IAuthenticateService.h"
#include "context/AppContext.h"
#include "context/IPresenter.h"
#include "dictionary/Dictionary.h"
#include "game/GameContext.h"
#include "game/GameStatus.h"
#include "model/UserCourse.h"
#include "model/UserTrack.h"
#include "platform/display/Stage.h"
#include "ui/comps/BusyControl.h"
#include "ui/screens/AppScreen.h"
#include "ui/theme/IAppAssets.h"
#include "utils/FZAnalytics.h"
#include "utils/LocalStorage.h"

namespace fretzel {
namespace {

constexpr char BAD_CREDENTIALS[] = "BadCredentialsException";

// The lesson just passed counts by its id, whatever badge or top score is stored for it. The
// others need a badge or a top score that reaches their pass score. An empty track list also
// answers true.
bool isEveryLessonPassed(const UserTrack& justPassed) {
    return std::ranges::all_of(AppContext::tracks(), [&](const auto& track) {
        return track->badge() || track->trackId() == justPassed.trackId() ||
               track->topScore() >= track->passScore();
    });
}

// Takes the first match in list order and looks forward only. With lessons 1, 2 and 3, of which 2
// has a badge, the one after 1 is 3. An unpassed lesson with a lower index is not offered, and
// null makes the player open on its list.
std::shared_ptr<UserTrack> lessonAfter(const UserTrack& current) {
    for (const auto& track : AppContext::tracks())
        if (!track->badge() && track->index() > current.index())
            return track;
    return nullptr;
}

void reportCompleted(const UserCourse& course) {
    AppContext::analytics().track("Course completed", {{"course title", course.title()},
                                                       {"course id", course.id()},
                                                       {"level", course.level()},
                                                       {"platform", AppContext::platform()}});
}

} // namespace

PlayEndModel::PlayEndModel(AppScreen& playendScreen)
    : _playendScreen(playendScreen), _share(&playendScreen) {}

void PlayEndModel::init() {
    const Scoring* scoring = GameContext::getGameStatus().scoring();
    _score = scoring ? LessonScore{scoring->totalScorePercentage(), scoring->totalScore()} : LessonScore{};

    const auto track = AppContext::track();
    // A score equal to the pass score is a pass: with a pass score of 70, 70 passes and 69 fails.
    _endState = _score.percentage < track->passScore() ? FAIL : PASSED;
    if (_endState == FAIL || !isEveryLessonPassed(*track))
        return;

    // The caches go as soon as all lessons are passed, even if the check below then leaves the
    // outcome at PASSED because this lesson is not the last one.
    LocalStorage::cleanCourses();
    const auto course = AppContext::course();
    if (!course || !track->last())
        return;
    _endState = course->last() ? FINISHED_ALL_COURSES : FINISHED_COURSE;
    if (_endState == FINISHED_COURSE)
        reportCompleted(*course);
}

std::string PlayEndModel::lessonName() const {
    const auto track = AppContext::track();
    return track ? track->songName() : std::string();
}

TexturePtr PlayEndModel::getBadgeTexture() const {
    const auto assets = AppContext::appAssets();
    if (finishedAllTracks())
        return assets->playEndYellowVCompleteBadge();
    return passed() ? assets->playEndThumbsUpBadge() : assets->playEndRedThumbsIncompleteBadge();
}

std::string PlayEndModel::shareButtonLabel() const {
    return AppContext::getText(Dictionary::BTN_PLAY_END_SHARE_SCORE_TXT);
}

std::string PlayEndModel::nextStepButtonLabel() const {
    return AppContext::getText(passed() ? Dictionary::BTN_PLAY_END_NEXT_TXT
                                        : Dictionary::BTN_PLAY_END_TRY_AGAIN_TXT);
}

// A failed lesson leaves the track and its tempo untouched, so the player repeats it as it was. A
// pass below NORMAL raises only the tempo; the track moves on after a pass at NORMAL or above.
void PlayEndModel::nextStepAction() {
    if (const auto track = AppContext::track(); track && passed()) {
        if (track->tempo() < UserTrack::NORMAL)
            track->setTempo(UserTrack::NORMAL);
        else
            AppContext::setTrack(lessonAfter(*track));
    }
    _playendScreen.navigate(NavigationEvent::NAV_PLAYER_SCREEN);
}

void PlayEndModel::shareAction(ShareCallback callback) {
    _fbShareCallback = OwnerRef(_share).guard(std::move(callback));
    postShare();
}

void PlayEndModel::postShare() {
    // On a retry the overlay of the first attempt may still be up, and it is then reused instead
    // of stacking a second one.
    if (!_busyIndicator) {
        auto& overlay = _playendScreen.add<BusyControl>(&Stage::current());
        overlay.updateText(AppContext::getText(Dictionary::LBL_BUSY_CONTROL_SHARING_TXT));
        _busyIndicator = overlay;
    }
    const auto onAnswer = [this](const Json& answer) { onShareAnswer(answer); };
    if (finishedAllTracks())
        ApiHelper::postCourseToFacebookWall(_share, onAnswer);
    else
        ApiHelper::postScoreToFacebookWall(_share, onAnswer, _score);
}

void PlayEndModel::onShareAnswer(const Json& answer) {
    const std::string error = ServerAnswer::errorCode(answer);
    // This code has to be tested before the general error check, which would otherwise end the
    // share without trying a login.
    if (error == BAD_CREDENTIALS) {
        logInAgain();
    } else if (!error.empty() || ServerAnswer::isFailure(answer)) {
        failShare();
    } else {
        _busyIndicator.dispose();
        AppContext::presenter().showMessagePopup(
            AppContext::getText(Dictionary::MSG_SHARE_POPUP_SHARE_SUCCESS_TXT));
    }
}

void PlayEndModel::logInAgain() {
    const auto service = AppContext::authenticateService();
    // Without a session the user is offered the login, and cancelling that gets no answer.
    if (!service->isFacebookAuthenticated())
        _busyIndicator.dispose();
    // The login's result is ignored: whatever it was, the share is posted again or given up in
    // `afterNewLogin`.
    service->authenticateFbUser(_share, [this](bool) { afterNewLogin(); });
}

void PlayEndModel::afterNewLogin() {
    AppContext::presenter().postLoad();
    // Reads the old flag and sets it in one step. The first login finds false and posts again; a
    // later one finds true and fails the share, which stops an endless loop of logins.
    if (std::exchange(_triedShare, true))
        failShare();
    else
        postShare();
}

void PlayEndModel::failShare() {
    _busyIndicator.dispose();
    // The member is emptied before the callback runs, so one share reports failure at most once,
    // and a new callback stored during the call is not overwritten.
    std::exchange(_fbShareCallback, nullptr)();
}

} // namespace fretzel
