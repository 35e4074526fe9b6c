#pragma once

namespace fretzel {

/// What the lesson list asks of the screen that shows it.
class ILessonListOwner {
public:
    virtual void switchToMarketScreen() = 0;
    /// `isTemporal` marks a tuning that the user asked for, rather than one that precedes a lesson.
    virtual void startTuner(bool isTemporal) = 0;
    virtual void resetLesson() = 0;
    virtual void refreshTempoLabel() = 0;
    /// Closes the list and starts the current lesson, or takes it up again.
    virtual void preLesson() = 0;

protected:
    ~ILessonListOwner() = default;
};

} // namespace fretzel
