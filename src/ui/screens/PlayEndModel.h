#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "utils/ApiHelper.h"

namespace fretzel {

class AppScreen;

/// The model of the results screen: how the lesson ended, what comes next, and sharing the result.
/// It needs a current track, and must not outlive its screen.
class PlayEndModel {
public:
    enum class Outcome { PASSED, FAIL, FINISHED_COURSE, FINISHED_ALL_COURSES };
    using enum Outcome;

    /// Hears that a share has failed, so that the share button may be enabled again.
    using ShareCallback = std::function<void()>;

    explicit PlayEndModel(AppScreen& playendScreen);

    /// Decides the outcome. Finishing a course clears the caches and is reported, on every call.
    void init();

    [[nodiscard]] Outcome outcome() const { return _endState; }
    [[nodiscard]] bool passed() const { return _endState != FAIL; }
    /// There is no next step.
    [[nodiscard]] bool finishedAllTracks() const {
        return _endState == FINISHED_COURSE || _endState == FINISHED_ALL_COURSES;
    }

    [[nodiscard]] std::string lessonName() const;
    [[nodiscard]] TexturePtr getBadgeTexture() const;
    [[nodiscard]] std::string shareButtonLabel() const;
    [[nodiscard]] std::string nextStepButtonLabel() const;

    /// Opens the player: on the same lesson after a fail, on it at full tempo after a slower pass, and
    /// otherwise on the next lesson, or the lesson list when there is none.
    void nextStepAction();

    /// Posts the result to the social network behind an overlay. A success shows a message and calls nothing.
    void shareAction(ShareCallback callback);

    /// Lets the next failed share be retried after a new login again, as after start-up.
    static void resetShareRetry() { _triedShare = false; }

private:
    void postShare();
    void onShareAnswer(const nlohmann::json& answer);
    void logInAgain();
    void afterNewLogin();
    void failShare();

    /// A share is repeated after a new login only once in a run.
    static inline bool _triedShare = false;

    AppScreen& _playendScreen;
    Outcome _endState = PASSED;
    /// Kept from `init`, since every social login replaces the game's scoring with an empty one.
    LessonScore _score;
    ShareCallback _fbShareCallback;
    Weak<DisplayObject> _busyIndicator;
    Owner _share;
};

} // namespace fretzel
