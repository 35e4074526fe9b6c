#pragma once

#include "ui/player/BackingTrackLoader.h"
#include "ui/player/ILessonListOwner.h"
#include "ui/player/PlayerPrompts.h"
#include "ui/player/TuningSession.h"
#include "ui/screens/AppScreen.h"

namespace fretzel {

class BubbleArea;
class LessonList;
class PlayerBottomCanvas;
class PlayerHeader;

/// Where the lessons of the open course are chosen, tuned for and played. The screen decides what runs; its
/// views and collaborators only report to it.
///
/// It starts `AppContext::track()` at once, or else opens on the lesson list. A lesson goes through the
/// tuning (until one was finished or skipped), its tips and the load of its backing track, and ends with that
/// track on the results screen. A lesson that is left for the list is only paused.
class PlayerScreen final : public AppScreen, private ILessonListOwner {
public:
    static constexpr const char* ID = ScreenId::PLAYER_SCREEN;

    PlayerScreen();

private:
    void connectHeader();
    void connectCollaborators();
    void onTransitionComplete();

    // The lesson list.
    [[nodiscard]] bool isListOpen() const;
    void setListOpen(bool open);
    void startModal() { setListOpen(true); }
    void endModel() { setListOpen(false); }
    void showLessonMenu();
    void backToLessonList();

    // The course of a lesson.
    void preLesson() override;
    void startLesson(bool showTips = true);
    void run();
    void startPlayback();
    void pauseLesson();
    void resumeLesson();
    void resetLesson() override;
    void restartLesson(int tempo);
    /// Gives up whatever is loading, and the lesson with it.
    void stopMp3Loading();
    /// The end of the backing track is the end of the lesson.
    void mp3SoundCompleteHandler();
    /// The application has gone to the background.
    void onHomePressed() { pauseLesson(); }

    // The header's controls.
    void togglePlay();
    /// Pauses a lesson that runs or resumes one that stands, and answers whether it runs now.
    bool setAndRetIsPlay();
    void rewind();
    void changeTempo(int newTempo, int tempoLabel);
    void refreshTempoLabel() override;

    // Tuning.
    void startTuner(bool isTemporal) override;
    void onTuningEnded(bool isDone);

    // The ways out.
    void backButton();
    void switchToMarketScreen() override;
    /// Silences the lesson for good. The screen stays up, deaf, while the next one's pictures load.
    void stop();
    /// Whatever road takes the screen away, a logout's included, the lesson and the listening end with it.
    void disposed() override { stop(); }

    /// Answers whether the right panel is folded away now.
    bool toggleRightSide();
    void unfoldRightPanel();

    /// Keeps the right panel's place covered while the panel is folded away.
    Image& _rightBackdrop;
    LessonList& _list;
    PlayerHeader& _header;
    /// The panels and the time bar, which the open list pushes aside together with the header.
    Sprite& _content;
    PlayerLeftCanvas& _leftPanel;
    PlayerRightCanvas& _rightPanel;
    PlayerBottomCanvas& _timeBar;
    Image& _dimmer;
    BubbleArea& _lane;

    BackingTrackLoader _loader;
    PlayerPrompts _prompts;
    TuningSession _tuning;
    Weak<AbstractGeneralPopup> _tips;

    /// From the request of a lesson's backing track until the lesson is reset or over.
    bool _isInLesson = false;
    /// What the screen listens to until it is left.
    Owner _visit{this};
};

} // namespace fretzel
