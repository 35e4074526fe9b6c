#pragma once

#include "platform/runtime/Signal.h"

#include <string>

namespace fretzel {

class GRPElement;
class TuneObj;

// References in event data hold only while the event is being dispatched.

struct ElementEvent {
    GRPElement& grpElement;
};

struct ScoreUpdatedEvent {
    GRPElement& grpElement;
    /// The hit completed a streak and earned a bonus.
    bool bonus = false;
};

struct PracticeTimerEvent {
    /// Seconds left.
    int counter = 0;
    /// This is the last tick.
    bool endCounter = false;
};

struct TunerObjEvent {
    const TuneObj& tunerObject;
};

// The tuning events name a string in one of two ways: by its position in the tuning order (0 is tuned
// first), or by its row in the note lane (0 is on top). Row = 5 - position.

struct StringTuneSuccessEvent {
    double reqHz = 0;
    /// The position of the string just tuned.
    int stringIndex = 0;
    std::string stringName;
    std::string nextStringName;
    bool isLast = false;
};

struct StringInTuneEvent {
    /// In-tune readings before this one, out of the `total` needed.
    int iteration = 0;
    int total = 0;
    /// The name and position are left out when a fail starts the count anew.
    std::string stringName;
    int stringIndex = 0;
};

struct StringTuneFailEvent {
    /// A position.
    int stringIndex = 0;
    std::string stringName;
    double reqHz = 0;
    double hz = 0;
};

struct StringMarkEvent {
    /// A row.
    int stringIndex = 0;
};

struct StringMarkedYEvent {
    /// Where the marked string lies in the left panel.
    double y = 0;
};

struct TunerRulerEndEvent {
    bool isLast = false;
    /// A position.
    int stringIndex = 0;
    std::string stringName;
    std::string nextStringName;
    bool success = false;
    /// Both 0 unless the meter showed an out-of-tune reading.
    double hz = 0;
    double reqHz = 0;
};

struct LeftCanvasEndEvent {
    /// The row to tune next.
    int stringIndexNext = 0;
    bool isLast = false;
};

/// Sent with the defaults when the user skips the tuning.
struct TunerEndEvent {
    /// The last string, which the name and position tell, was tuned.
    bool success = false;
    std::string stringName;
    int stringIndex = 0;
    /// The user is leaving the tuning altogether.
    bool navToMarket = false;
};

/// The events over which the recognition engine, the lesson engine and the player's views talk.
class FretzelEvents {
public:
    struct Dispatcher {
        // A lesson.
        Signal<const ElementEvent&> hit;
        Signal<const ElementEvent&> sustainHit;
        Signal<const ElementEvent&> miss;
        Signal<const ScoreUpdatedEvent&> scoreUpdated;
        Signal<> sustainScoreUpdated;
        Signal<> grpModuleBuildEnd;
        Signal<> resetLesson;
        Signal<const PracticeTimerEvent&> setPracticeTimer;

        // The guided tuning.
        Signal<const TunerObjEvent&> sendTunerObj;
        Signal<const StringTuneSuccessEvent&> stringTuneSuccess;
        Signal<const StringInTuneEvent&> stringInTune;
        Signal<const StringTuneFailEvent&> stringTuneFail;
        Signal<const StringMarkEvent&> stringMark;
        Signal<const StringMarkedYEvent&> stringMarkedY;
        Signal<const StringMarkEvent&> stringMarkError;
        Signal<const TunerRulerEndEvent&> tunerRulerEnd;
        Signal<const LeftCanvasEndEvent&> leftPlayerCanvesEndSuccess;
        Signal<const TunerEndEvent&> tunerEnd;
    };

    FretzelEvents() = delete;

    static Dispatcher& dispatcher() {
        static Dispatcher instance;
        return instance;
    }
};

} // namespace fretzel
