/*
 * Shows the course's lessons as rows under a header and turns a choice into a change of lesson.
 * The constructor marks the tracks, then keeps its own list of them, so that an index in `_list`,
 * `_rows` and `_tracks` means the same lesson. A choice goes through `onSelectionChanged`, which
 * calls `switchTo` for a different lesson and in either case hands over to the owner's
 * `preLesson`.
 */
#include "ui/player/LessonList.h"

#include "audio/MP3Player.h"
#include "context/IPresenter.h"
#include "dictionary/Dictionary.h"
#include "model/UserCourse.h"
#include "ui/player/LessonPath.h"
#include "ui/player/LessonPlayback.h"
#include "ui/player/LessonReports.h"
#include "ui/player/PlayerHeader.h"
#include "ui/renderers/TrackItemRenderer.h"
#include "ui/theme/FretzelButtonTheme.h"
#include "ui/theme/FretzelMobileTheme.h"
#include "ui/theme/IAppAssets.h"

namespace fretzel {
namespace {

/// Rows overlap, so that their pictures join into one path.
constexpr double ROW_GAP = -2;
/// Of the panel's width.
constexpr double HEADER_GAP = 0.02;
/// Of the tuner button's width.
constexpr double RIGHT_GROUP_WIDTH = 1.2;

} // namespace

LessonList::LessonList(double w, double h, ILessonListOwner& owner) : _owner(owner), _list(add<List>()) {
    AppContext::setAudioPlayer(nullptr);
    // Must come before the copy below, because it may append the certificate row.
    LessonPath::markRows(AppContext::tracks(), AppContext::course()->title());
    _tracks = AppContext::tracks();

    setSize(w, h);
    // Index 0 puts the picture behind the list, which was added first.
    addChild(std::make_unique<Image>(AppContext::appAssets()->lessonsNavigationBG()), 0).setSize(w, h);

    const double top = std::trunc(PlayerHeader::barHeight());
    _list.setBounds({0, top, w, h - top});
    _list.layout().gap = ROW_GAP;
    for (const auto& track : _tracks)
        _rows.push_back(&_list.add<TrackItemRenderer>(_list, _rows.size(), track, w));
    // Connected after the rows are in, so that filling the list cannot start a lesson.
    _list.changed.connect(this, [this] { onSelectionChanged(); });

    buildHeader();
}

void LessonList::buildHeader() {
    const Size button = PlayerHeader::buttonSize();
    const double gap = HEADER_GAP * width();
    const double rightWidth = RIGHT_GROUP_WIDTH * button.width;

    auto& header = add<Container>(Layout::row());
    header.setSize(width(), PlayerHeader::barHeight());
    header.setBackground(Skin::picture(AppContext::appAssets()->top_header_grad_bm()));

    auto& left = header.add<Container>(Layout::row(Align::Start, Align::Center, gap));
    left.setWidth(width() - rightWidth);
    left.setPadding({.left = gap});
    auto& back = left.add<Button>("", FretzelButtonTheme::LESSON_LIST_BACK_BUTTON);
    back.setSize(button.width, button.height);
    back.triggered.connect(this, [this] { _owner.switchToMarketScreen(); });

    const TextFormat titleFormat =
        Dictionary::withEmbedFonts({.font = FontFamily::ROPA_SANS,
                                    .size = stageWidth() * FretzelMobileTheme::HEADER_STAGE_HEIGHT_RATIO / 4,
                                    .color = 0xFFFFFF});
    // The title gets what the button and two gaps leave, one gap being the padding. At a width of
    // 1000 with a button of 100, the right group takes 120 and the left 880, so the title may be
    // 880 - 100 - 40 = 740 wide.
    left.add<Label>(AppContext::course()->title(), titleFormat)
        .setMaxWidth(left.width() - button.width - 2 * gap);

    auto& right = header.add<Container>(Layout::row(Align::Center));
    right.setWidth(rightWidth);
    auto& tuner = right.add<Button>("", FretzelButtonTheme::LESSON_LIST_TUNER_BUTTON);
    tuner.setSize(button.width, button.height);
    tuner.triggered.connect(this, [this] { _owner.startTuner(true); });
}

// The rows have to be redrawn, as marking changes just the tracks' play status.
void LessonList::updateList(const UserTrack& track) {
    LessonPath::markPlaying(_tracks, track.trackId());
    for (TrackItemRenderer* row : _rows)
        row->draw();
}

void LessonList::onSelectionChanged() {
    const auto index = _list.selectedIndex();
    // Nothing is selected after the reset further down, so a change sent by that ends here.
    if (!index)
        return;
    AppContext::presenter().preLoad(AppContext::getText(Dictionary::LBL_BUSY_CONTROL_LOADING_TRACK_TXT));
    const auto& chosen = _tracks.at(*index);
    // Choosing the lesson that is already open skips the switch, so it is not reset and
    // `preLesson` can take it up again.
    if (const auto current = AppContext::track(); !current || current->trackId() != chosen->trackId())
        switchTo(chosen);
    // So that the same row can be chosen again.
    _list.setSelectedIndex(std::nullopt);
    _owner.preLesson();
}

// The new track is set last: until then `AppContext::track()` gives the lesson being left, so the
// report and the reset still see that one.
void LessonList::switchTo(const std::shared_ptr<UserTrack>& track) {
    if (LessonPlayback::hasBegun())
        LessonReports::lessonQuit();
    if (const auto player = AppContext::audioPlayer())
        player->stop();
    _owner.resetLesson();
    _owner.refreshTempoLabel();
    updateList(*track);
    AppContext::setTrack(track);
}

} // namespace fretzel
