/*
 * Plays a lesson without any widgets. The constructor fills the application's shared state with a
 * track, a scoring, the notation model and a silent player, then hooks onto the clock's frames.
 * From then on each frame passes the player's time to the window, and tests read the outcome
 * through the scoring. That state is global, so a second lesson replaces the first one's track,
 * scoring and player.
 */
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
/// Any reach would do that takes in the hit window.
constexpr LessonWindow::Reach REACH{.ahead = 1000, .behind = 1000};

} // namespace

nlohmann::json HeadlessLesson::weights() {
    // The same values as the scoring in SampleRecords::profile, less its four bonus keys.
    return {{"max_note_score", 10},         {"max_chord_score", 20},    {"hit_score_weight", 0.5},
            {"accuracy_score_weight", 0.3}, {"feel_score_weight", 0.2}, {"sustain_bonus_weight", 0.5}};
}

HeadlessLesson::HeadlessLesson(TestRuntime& runtime, nlohmann::json track, double lengthMs) {
    AppContext::setTrack(std::make_shared<UserTrack>(std::move(track)));
    GameContext::getGameStatus().setScoring(std::make_unique<Scoring>(weights()));
    FretzelEvents::dispatcher().resetLesson.dispatch();
    TargetZone::init(0, 0);
    AppContext::grpModel().initGRPModel(AppContext::track()->grp());
    // Built only now because it takes the elements of the model initialised just above.
    _window.emplace(elements());
    _engine.setup();

    const auto silence = std::make_shared<const Sound>(Sound{{}, Milliseconds(lengthMs)});
    LocalStorage::setCurrentMp3(TRACK_URL, silence, UserTrack::NORMAL);
    const auto player = std::make_shared<MP3Player>(_owner, MP3Player::Handlers{});
    AppContext::setAudioPlayer(player);
    player->loadAudio(TRACK_URL);
    player->start();
    // The callback holds `this`. `_owner` is declared last and so destroyed first, before the
    // window that the callback uses.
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
    if (player->isPlaying())
        _window->advance(player->getTimeInMs(), REACH, [](std::size_t, ElementPassage::Step) {});
}

} // namespace fretzel::test
