/*
 * Turns moments of a lesson into analytics events by reading the current track and course from the
 * app context when each function is called. Most events start from a shared set of properties, to
 * which the caller's own are added, and the start and end events are also marked for a new user.
 * The track and the course are dereferenced unchecked, so both must be set before a report is
 * sent.
 */
#include "ui/player/LessonReports.h"

#include "context/AppContext.h"
#include "model/User.h"
#include "model/UserCourse.h"
#include "model/UserTrack.h"
#include "ui/player/LessonPlayback.h"
#include "ui/player/LessonResult.h"
#include "utils/FZAnalytics.h"

namespace fretzel::LessonReports {
namespace {

constexpr char LESSON_NAME[] = "lesson name";

/// `more`, with the lesson, the course and the platform.
Json aboutLesson(Json more = Json::object()) {
    more.update({{LESSON_NAME, AppContext::track()->songName()},
                 {"course name", AppContext::course()->title()},
                 {"platform", AppContext::platform()}});
    return more;
}

// Both the start and the end of a new user's lesson can carry the mark, because
// `LessonResult::submit` clears `isNew` after it has reported the end.
Json markedIfFirst(Json properties) {
    if (const auto user = AppContext::user(); user && user->isNew())
        properties["first lesson"] = true;
    return properties;
}

} // namespace

void lessonStarted() {
    AppContext::analytics().track("Start lesson", markedIfFirst(aboutLesson()));
}

void lessonQuit() {
    AppContext::analytics().track("Quit lesson", aboutLesson({{"progress", LessonPlayback::progress()},
                                                              {"score", LessonResult::scorePercentage()}}));
}

void lessonEnded(int scorePercentage, const std::string& tempoText) {
    const Json properties = aboutLesson({{"score", scorePercentage},
                                         {"course index", AppContext::course()->position()},
                                         {"tempo", tempoText}});
    AppContext::analytics().track("End lesson", markedIfFirst(properties));
}

void tempoChanged(int from, int to, int progress) {
    AppContext::analytics().track("Tempo Changed", {{"From tempo", from},
                                                    {"To tempo", to},
                                                    {"Course title", AppContext::course()->title()},
                                                    {"Course id", AppContext::course()->id()},
                                                    {"Track title", AppContext::track()->songName()},
                                                    {"progress", progress}});
}

void noInputPromptClosed(bool isTuner) {
    Json properties = aboutLesson({{"tuner", isTuner}});
    // A prompt closed in the tuner is not about a lesson, so the name that `aboutLesson` put in is
    // taken out again.
    if (isTuner)
        properties.erase(LESSON_NAME);
    AppContext::analytics().track("no input popup shown", properties);
}

} // namespace fretzel::LessonReports
