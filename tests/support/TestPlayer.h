#pragma once

#include "platform/controls/Button.h"
#include "support/GuitarTake.h"
#include "support/TestApp.h"

namespace fretzel::test {

/// The application with the real player and blank screens around it, and a guitarist in front of it.
///
///     TestPlayer player;
///     player.lesson(0)["grp"] = "2000 1{0}:3000 2{1}";
///     player.startLesson(0);
///     player.playAlong(4000);
class TestPlayer : public TestApp {
public:
    /// The course of the sample records that is opened.
    static constexpr int COURSE = 1;

    explicit TestPlayer(const AppSetup& setup = {});

    /// The server's record of a lesson, to be edited before the player is opened.
    [[nodiscard]] Json& lesson(std::size_t index) { return backend.tracks[COURSE][index]; }

    /// Opens the player on the lesson list.
    void openList();
    /// Opens it on a lesson, which in the first visit of a test leads to the tuning.
    void openLesson(std::size_t index);
    /// Opens it on a lesson and gets past the tuning and the tips. The lesson clock then reads 0.
    void startLesson(std::size_t index = 0);

    /// Presses the skip button and confirms.
    void skipTuning();
    /// Plays each open string in tune until the tuning has ended.
    void tuneUp();

    /// Plays the lesson's elements, each `lateByMs` after its time, until the lesson clock reads `untilMs`.
    /// It does not wait for practice waits.
    void playAlong(double untilMs, double lateByMs = 0, Pluck pluck = {});
    /// Plays one element of the lesson now, and lets it ring for half a second.
    void playElement(std::size_t index);
    /// Lets time pass with a microphone that works and hears nothing.
    void keepSilent(double milliseconds);

    /// The shown button of that style, or null.
    [[nodiscard]] Button* button(std::string_view styleName);
    /// Fails the test when there is none.
    void tapButton(std::string_view styleName);
    /// Whether the current language's text of `key` is shown.
    [[nodiscard]] bool showsKey(std::string_view key);
    void tapKey(std::string_view key);

    /// The backing track's position in ms; -1 while there is none.
    [[nodiscard]] int lessonClock() const;
    /// The properties of each analytics event of that name, oldest first.
    [[nodiscard]] std::vector<Json> reports(std::string_view event);

private:
    void openCourse(std::optional<std::size_t> lesson);
    [[nodiscard]] GuitarTake silence(double milliseconds);

    bool _isStarted = false;
};

} // namespace fretzel::test
