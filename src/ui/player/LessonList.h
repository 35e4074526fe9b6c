#pragma once

#include "platform/controls/List.h"
#include "ui/player/ILessonListOwner.h"

namespace fretzel {

class TrackItemRenderer;
class UserTrack;

/// The panel on which a lesson of the open course is chosen, with the way back to the market and the tuner.
class LessonList : public Sprite {
public:
    /// Marks `AppContext::tracks()` (see `LessonPath`), and drops the backing-track player of an earlier
    /// visit.
    LessonList(double w, double h, ILessonListOwner& owner);

    /// Shows `track` as the lesson that is being played.
    void updateList(const UserTrack& track);

private:
    void buildHeader();
    void onSelectionChanged();
    void switchTo(const std::shared_ptr<UserTrack>& track);

    ILessonListOwner& _owner;
    List& _list;
    std::vector<std::shared_ptr<UserTrack>> _tracks;
    std::vector<TrackItemRenderer*> _rows;
};

} // namespace fretzel
