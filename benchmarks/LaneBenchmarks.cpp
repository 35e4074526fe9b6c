// A frame of the note lane costs the same however long the lesson is, makes no texture, and needs the same
// draw batches however many bubbles show. Handing the tiles to the scene graph and drawing them is not timed.

#include "Measure.h"
#include "audio/MP3Player.h"
#include "context/AppContext.h"
#include "core/FrameAnalyser.h"
#include "game/TargetZone.h"
#include "model/GRPModel.h"
#include "model/UserTrack.h"
#include "platform/display/ImageBatch.h"
#include "support/TestApp.h"
#include "ui/player/BubbleArea.h"
#include "ui/player/PlayerRightCanvas.h"
#include "ui/theme/IAppAssets.h"
#include "utils/LocalStorage.h"

namespace fretzel::bench {
namespace {

constexpr int DENSE_GAP_MS = 150;
constexpr int SPARSE_GAP_MS = 2000;
constexpr int FRAMES = 60;
constexpr std::array PATTERN{
    "6{0} |,P,down,0 5{2} |M,P,down,0 4{2} |A,P,down,0 3{0} |,P,down,0 2{0} |,P,down,0 "
    "1{0} |,P,down,0",
    "3{12} |I,I,up,600", "5{3} |A,P,down,400 4{2} |M,I,down,400"};

/// A lane with its fingering diagram, and a player who hits every second element.
class PlayedLane {
public:
    PlayedLane() {
        _app.startOffScreen();
        _app.backend.openLesson(1);
        AppContext::appAssets()->createPlayerAtlas(OwnerRef::forever(), [] {});
        _app.settle();
        _lane = &_app.stage->add<BubbleArea>(0, 214, 832, 439);
        _app.stage->add<PlayerRightCanvas>(832, 68, 448, 732);
        _lane->initBlastClips();
        _lane->handleAudioLoaded();
    }

    /// Starts a lesson and plays it to its middle.
    void start(int elementCount, int gapMs) {
        std::string notation;
        for (int i = 0; i < elementCount; ++i)
            notation += std::to_string(gapMs * (i + 1)) + ' ' + PATTERN[i % PATTERN.size()] + ':';
        _lane->resetViewTime();
        AppContext::grpModel().initGRPModel(notation);
        _lane->startLesson();

        const int length = elementCount * gapMs;
        LocalStorage::setCurrentMp3("silence", std::make_shared<const Sound>(Sound{{}, Milliseconds(length)}),
                                    UserTrack::NORMAL);
        AppContext::setAudioPlayer(_player);
        _player->stop();
        _player->loadAudio("silence");
        _player->start();
        while (_player->getTimeInMs() < length / 2)
            play(1);
    }

    void play(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            _app.runtime.clock().advanceFrames();
            for (const int id : TargetZone::getTargetElemIds())
                if (id % 2 == 0)
                    AppContext::grpModel().getGRPData()[id]->setMatch(_heard, _player->getTimeInMs());
        }
    }

    /// The bubbles' tiles, and the runs among them that share a page, each of which is one draw batch.
    [[nodiscard]] std::pair<double, double> tilesAndBatches() const {
        int tiles = 0;
        int batches = 0;
        const TexturePage* page = nullptr;
        for (const ImageBatch* batch : _lane->descendants<ImageBatch>())
            for (const Tile& tile : batch->tiles()) {
                ++tiles;
                batches += std::exchange(page, tile.texture->page().get()) != tile.texture->page().get();
            }
        return {tiles, batches};
    }

private:
    test::TestApp _app;
    BubbleArea* _lane = nullptr;
    std::shared_ptr<MP3Player> _player =
        std::make_shared<MP3Player>(OwnerRef::forever(), MP3Player::Handlers{});
    PCP _heard = FrameAnalyser(44100, FrameAnalyser::GAME).processFrameInner();
};

void laneSecondOf2000Elements(benchmark::State& state) {
    PlayedLane lane;
    std::size_t texturesMade = 0;
    const auto lessonOf = [&](int elementCount) {
        return Task{[&] {
                        const std::size_t before = Texture::pagesMade();
                        lane.play(FRAMES);
                        texturesMade += Texture::pagesMade() - before;
                    },
                    [&lane, elementCount] { lane.start(elementCount, DENSE_GAP_MS); }};
    };
    compare(state, "x_50_elements", lessonOf(2000), lessonOf(50));
    state.counters["frame"] = {FRAMES,
                               benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
    state.counters["textures_made"] = double(texturesMade);

    for (const auto& [name, gapMs] :
         {std::pair<std::string, int>{"dense", DENSE_GAP_MS}, {"sparse", SPARSE_GAP_MS}}) {
        lane.start(50, gapMs);
        std::tie(state.counters[name + "_tiles"], state.counters[name + "_batches"]) = lane.tilesAndBatches();
    }
}
BENCHMARK(laneSecondOf2000Elements)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace fretzel::bench
