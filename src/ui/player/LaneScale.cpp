/*
 * Converts between lesson time and pixels for a lane of fixed width, and passes each new view time
 * on to `TargetZone`.
 */
#include "ui/player/LaneScale.h"

#include "game/TargetZone.h"
#include "platform/runtime/Numbers.h"

namespace fretzel {
namespace {

constexpr double TARGET_X_RATIO = 0.25;

} // namespace

LaneScale::LaneScale(double laneWidth) : _width(laneWidth) {
    setViewTime(FULL_VIEW_TIME);
}

void LaneScale::setViewTime(int viewTime) {
    _viewTime = std::max(viewTime, MIN_VIEW_TIME);
    TargetZone::init(_width, _viewTime);
}

int LaneScale::targetZoneX() const {
    return toInt(TARGET_X_RATIO * _width);
}

// With 900 pixels for 4500 ms, the line stands at 225, which makes 1125 ms.
int LaneScale::targetZoneTime() const {
    return toInt(msPerPixel() * targetZoneX());
}

} // namespace fretzel
