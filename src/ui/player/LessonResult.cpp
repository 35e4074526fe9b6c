#include "ui/player/LessonResult.h"

#include "context/AppContext.h"
#include "game/GameContext.h"
#include "model/PreviousTrack.h"
#include "model/User.h"
#include "model/UserCourse.h"
#include "model/UserTrack.h"
#include "ui/player/LessonReports.h"
#include "utils/ApiHelper.h"

namespace fretzel::LessonResult {
namespace {

void raiseTopScore(UserTrack& track, int score) {
    if (score > track.topScore())
        track.setTopScore(score);
}

} // namespace

int scorePercentage() {
    const Scoring* scoring = GameContext::getGameStatus().scoring();
    return scoring ? scoring->totalScorePercentage() : 0;
}

void submit(const std::string& tempoText) {
    const auto track = AppContext::track();
    const int score = scorePercentage();

    // The post names the lesson before this one as its source, so it goes first.
    ApiHelper::postScore();
    AppContext::setPreviousTrack(std::make_shared<PreviousTrack>(PreviousTrack{
        .id = track->trackId(), .scorePercentage = score, .courseId = AppContext::course()->id()}));

    // A lesson that was started from the welcome popup is not the same object as its row in the course.
    raiseTopScore(*track, score);
    for (const auto& row : AppContext::tracks())
        if (!row->badge() && row->trackId() == track->trackId())
            raiseTopScore(*row, score);

    LessonReports::lessonEnded(score, tempoText);
    if (const auto user = AppContext::user())
        user->setIsNew(false);
}

} // namespace fretzel::LessonResult
