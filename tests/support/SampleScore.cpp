/*
 * Scores a lesson without playing it: the current track, which must be set beforehand, is loaded
 * into the shared model, and its first three elements get a feel and a match 90 past their
 * timestamps.
 */
#include "support/SampleScore.h"

#include "context/AppContext.h"
#include "core/FrameAnalyser.h"
#include "game/TargetZone.h"
#include "model/GRPElement.h"
#include "model/GRPModel.h"
#include "model/UserTrack.h"

namespace fretzel::test {

void hitThreeOfFourNotes() {
    TargetZone::init(1000, 4500);
    AppContext::grpModel().initGRPModel(AppContext::track()->grp());
    const PCP frame = FrameAnalyser(44'100, FrameAnalyser::GAME).processFrameInner();
    for (std::size_t index = 0; index < 3; ++index) {
        GRPElement& note = *AppContext::grpModel().getGRPData()[index];
        note.setFeel(0.95);
        note.setMatch(frame, note.getTimestamp() + 90);
    }
}

} // namespace fretzel::test
