#pragma once

#include "http/LoaderParams.h"
#include "http/ServerAnswer.h"
#include "platform/runtime/Owner.h"

#include <optional>
#include <string>

namespace fretzel {

/// What a share tells of a lesson's scoring.
struct LessonScore {
    int percentage = 0;
    double total = 0;
};

/// The server's requests other than the login: catalogue, leaderboard, scores, shares and profile updates.
/// Each callback is called once, with the server's answer or a failure of the same shape (`ServerAnswer`).
/// Only `loadTracks`, and `postScore` when asked, show the busy overlay.
class ApiHelper {
public:
    ApiHelper() = delete;

    /// Answers "categories", and perhaps "action" and "last_track".
    static void loadCatagories(OwnerRef owner, AnswerCallback callback, const nlohmann::json& additionalData);

    /// Answers the "courses" that a category's `definition` selects.
    static void loadCourses(OwnerRef owner, AnswerCallback callback,
                            const std::optional<std::string>& definition = std::nullopt);

    /// Answers one "course". A course that the server does not know is a failure.
    static void loadCourse(int courseId, OwnerRef owner, AnswerCallback callback);

    /// Replaces `AppContext::tracks()` with the course's lessons before it answers. A failure leaves the list
    /// empty, except an expired session, which leaves it as it was.
    static void loadTracks(int courseId, OwnerRef owner, AnswerCallback callback,
                           const LoaderParams& loaderParams = {});

    /// Answers one "track".
    static void getTrack(OwnerRef owner, AnswerCallback callback, const std::string& trackId);

    /// Answers the "board" of a lesson at the current lesson's tempo.
    static void loadLeaderBoard(const std::string& trackId, OwnerRef owner, AnswerCallback callback);

    /// Shares the current lesson's score. An answer without "error" means shared. Without a social token
    /// nothing is sent and the callback gets an error at once. `score` stands in for the game's scoring,
    /// which a login since the lesson has emptied.
    static void postScoreToFacebookWall(OwnerRef owner, AnswerCallback callback,
                                        std::optional<LessonScore> score = {});

    /// Shares the open course's average, in the same way.
    static void postCourseToFacebookWall(OwnerRef owner, AnswerCallback callback);

    /// Posts the current lesson's score as it stands now, even when the post must first wait for the social
    /// network's publish permission.
    static void postScore(bool showLoading = false);

    /// Tells the server that the current lesson has started.
    static void postStartTrack();

    static void updateUserProfile(const nlohmann::json& props, OwnerRef owner = OwnerRef::forever(),
                                  AnswerCallback callback = {});
};

} // namespace fretzel
