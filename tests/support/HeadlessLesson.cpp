#include "support/HeadlessLesson.h"

#include "audio/MP3Player.h"
#include "context/AppContext.h"
#include "game/GameContext.h"
#include "game/TargetZone.h"
#include "model/UserTrack.h"
#include "utils/FretzelEvents.h"
#include "utils/LocalStorage.h"

namespace fretzel::test {
namespace {

constexpr char TRACK_URL[] = "silence.mp3";
/// How long before its element a practice wait may begin.
constexpr int WAIT_LEAD_MS = 5;

bool isInWindow(double ahead) {
    return TargetZone::leftTimeMs() <= ahead && ahead <= TargetZone::rightTimeMs();
}

void waitIfDue(const std::shared_ptr<GRPElement>& element, int ahead) {
    if (GameContext::getGameStatus().isPractice() && !GameContext::isPracticePaused() &&
        !element->isMatched() && !element->practice() && TargetZone::leftTimeMs() < ahead &&
        ahead < WAIT_LEAD_MS) {
        GameContext::startPracticeTimer(element);
        element->setPractice(true);
    }
}

/// At most one change a frame, as in the lane.
void moveThroughZone(GRPElement& element, int ahead) {
    const double sustainAhead = ahead + element.getMaxSustian() / 2;
    if (!element.isSustainInTZ() && !element.isSustainMatched() && element.getMaxSustian() > 0 &&
        isInWindow(sustainAhead)) {
        element.setIsSustainInTZ(true);
        TargetZone::add(element);
    } else if (element.isSustainInTZ() && !element.isSustainMatched() &&
               sustainAhead < TargetZone::leftTimeMs()) {
        element.setIsSustainInTZ(false);
        TargetZone::remove(element);
    } else if (element.isMatched()) {
        element.setIsBubbleInTZ(false);
    } else if (!element.getIsInTargetZone()) {
        if (isInWindow(ahead) && !element.isMissed()) {
            element.setIsBubbleInTZ(true);
            TargetZone::add(element);
        }
    } else if (!element.isSustainInTZ() && (ahead < TargetZone::leftTimeMs() || element.isMissed())) {
        TargetZone::remove(element);
        element.setIsBubbleInTZ(false);
    }
}

} // namespace

nlohmann::json HeadlessLesson::weights() {
    return {{"max_note_score", 10},         {"max_chord_score", 20},    {"hit_score_weight", 0.5},
            {"accuracy_score_weight", 0.3}, {"feel_score_weight", 0.2}, {"sustain_bonus_weight", 0.5}};
}

HeadlessLesson::HeadlessLesson(TestRuntime& runtime, nlohmann::json track, double lengthMs) {
    AppContext::setTrack(std::make_shared<UserTrack>(std::move(track)));
    GameContext::getGameStatus().setScoring(std::make_unique<Scoring>(weights()));
    FretzelEvents::dispatcher().resetLesson.dispatch();
    TargetZone::init(0, 0);
    AppContext::grpModel().initGRPModel(AppContext::track()->grp());
    for (const auto& element : elements())
        element->setHitMissHandler(_owner,
                                   [hit = element.get()](bool, const PCP&) { TargetZone::remove(*hit); });
    _engine.setup();

    const auto silence = std::make_shared<const Sound>(Sound{{}, Milliseconds(lengthMs)});
    LocalStorage::setCurrentMp3(TRACK_URL, silence, UserTrack::NORMAL);
    const auto player = std::make_shared<MP3Player>(_owner, MP3Player::Handlers{});
    AppContext::setAudioPlayer(player);
    player->loadAudio(TRACK_URL);
    player->start();
    runtime.clock().everyFrame(_owner, [this](Seconds) { onFrame(); });
}

const GRPModel::Elements& HeadlessLesson::elements() const {
    return AppContext::grpModel().getGRPData();
}

const Scoring& HeadlessLesson::scoring() const {
    return *GameContext::getGameStatus().scoring();
}

void HeadlessLesson::onFrame() {
    const auto player = AppContext::audioPlayer();
    if (!player->isPlaying())
        return;
    const int now = player->getTimeInMs();
    for (const auto& element : elements()) {
        const int ahead = element->getTimestamp() - now;
        waitIfDue(element, ahead);
        moveThroughZone(*element, ahead);
    }
}

} // namespace fretzel::test
