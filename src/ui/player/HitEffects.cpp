/*
 * Plays short blast clips over the lane, picked by finger letter from frames that are fetched
 * once. `initBlastClips` must run before the first blast, since the lookup throws on an empty map.
 */
#include "ui/player/HitEffects.h"

#include "context/AppContext.h"
#include "platform/display/Stage.h"
#include "ui/theme/IAppAssets.h"

namespace fretzel {
namespace {

/// Of the stage's width.
constexpr double BLAST_WIDTH_RATIO = 0.155;
/// Its blast also stands for letters that name no finger.
constexpr char INDEX_FINGER[] = "I";

} // namespace

void HitEffects::initBlastClips() {
    if (!_blasts.empty())
        return;
    const auto assets = AppContext::appAssets();
    _blasts = {{INDEX_FINGER, assets->playerBlueBlast()},
               {"M", assets->playerPinkBlast()},
               {"C", assets->playerGreenBlast()},
               {"A", assets->playerOrangeBlast()},
               {"", assets->playerPurpleBlast()}};
}

void HitEffects::blast(const std::optional<std::string>& finger, Point center) {
    // A missing finger matches the empty key and gets the purple blast, while an unknown letter
    // such as "X" gets the index finger's blue one.
    const auto found = _blasts.find(finger.value_or(""));
    FrameClip& clip = add<FrameClip>(found != _blasts.end() ? found->second : _blasts.at(INDEX_FINGER));
    clip.scaleToWidth(BLAST_WIDTH_RATIO * stageWidth()).centerOn(center);
    // Played once, the clip reaches its end and disposes itself there, so blasts do not pile up.
    clip.setLoop(false);
    clip.completed.connect(clip, [&clip] { clip.dispose(); });
    Stage::current().animations().add(clip);
}

} // namespace fretzel
