/*
 * Works out where the user stands in a course and which picture shows it. `markRows` prepares the
 * rows once the list opens, `markPlaying` moves the playing mark, and `pictureName` reads the
 * resulting status, scores and flags.
 */
#include "ui/player/LessonPath.h"

#include "dictionary/Dictionary.h"

#include <algorithm>

namespace fretzel::LessonPath {
namespace {

std::string_view certificatePicture(const UserTrack& row, bool isCertified) {
    if (row.optional())
        return isCertified ? "opencertifiedBlue" : "opencertifiedGrey";
    return isCertified ? "endBlue" : "endGrey";
}

} // namespace

void markRows(AppContext::Tracks& rows, const std::string& courseTitle) {
    // The first lesson not yet passed is the next one. If there is none, the first row is offered
    // again.
    const auto next =
        std::ranges::find_if(rows, [](const auto& row) { return !row->badge() && !isPassed(*row); });
    if (next != rows.end()) {
        (*next)->setPlayStatus(UserTrack::PLAY);
        if (!(*next)->optional())
            (*next)->setNextNotOptionalTrack(true);
    } else if (!rows.empty() && !rows.front()->badge()) {
        rows.front()->setPlayStatus(UserTrack::PLAY);
    }

    // Looking for a badge first keeps a repeated call from adding a second one. The certificate is
    // optional if no row is obligatory, which also holds for an empty course.
    if (std::ranges::none_of(rows, &UserTrack::badge))
        rows.push_back(std::make_shared<UserTrack>(Json{
            {"badge", true},
            {"song_name", courseTitle + " " + AppContext::getText(Dictionary::LBL_LESSON_LIST_CERTIFIED_TXT)},
            {"optional", std::ranges::all_of(rows, &UserTrack::optional)}}));
}

void markPlaying(const AppContext::Tracks& rows, const std::string& trackId) {
    for (const auto& row : rows)
        if (!row->badge())
            row->setPlayStatus(row->trackId() == trackId ? UserTrack::PLAYING : UserTrack::SCORED);
}

bool isPassed(const UserTrack& row) {
    return row.topScore() >= row.passScore();
}

bool isAvailable(const UserTrack& row) {
    return !row.badge() && (row.optional() || isPassed(row) || row.nextNotOptionalTrack());
}

// The order of the tests matters: certificate, optional, first, then the rest. An obligatory
// middle row that is `SCORED`, not passed and next gives "midHalf"; once passed it gives
// "midBlue".
std::string_view pictureName(const UserTrack& row, bool isCertified) {
    const bool isFirst = row.index() == 1;
    const bool green = row.playStatus() != UserTrack::SCORED;
    const bool passed = isPassed(row);
    if (row.badge() && !isFirst)
        return certificatePicture(row, isCertified);
    if (row.optional())
        return green ? "openGreen" : passed ? "openBlue" : "openGrey";
    if (isFirst) {
        if (green)
            return passed ? "startGreen" : "startrHalfGreen";
        return passed ? "startBlue" : row.topScore() == 0 ? "startGrey" : "startHalf";
    }
    const bool next = row.nextNotOptionalTrack();
    if (green)
        return next ? "midHalfGreen" : "midGreen";
    return passed ? "midBlue" : next ? "midHalf" : "midGrey";
}

} // namespace fretzel::LessonPath
