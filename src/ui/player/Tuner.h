#pragma once

#include "platform/runtime/ISpeaker.h"
#include "platform/runtime/Sound.h"
#include "ui/FZAnimationClock.h"

#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <string>

namespace fretzel {

class TuneObj;

/// One run of the guided tuning, without its views. It takes the strings from the lane's bottom row up,
/// judges the recognition engine's readings and reports over `FretzelEvents`. After each string but the last
/// it waits for `leftPlayerCanvesEndSuccess`.
///
/// Listeners run in the order of subscription, and the run relies on this one: the tuner, the meter, the
/// right panel, the left panel, the lane and last the player screen, which stops the tuner.
class Tuner : public Owner {
public:
    static constexpr int STRING_COUNT = 6;
    /// By lane row, from the top.
    using StringNames = std::array<std::string, STRING_COUNT>;

    /// Standard tuning, as the lane shows it for the player's hand.
    [[nodiscard]] static StringNames standardStringNames();
    /// "e" for a left-handed player, else "E".
    [[nodiscard]] static std::string firstStringName();
    /// The lane row of a position in the tuning order.
    [[nodiscard]] static constexpr int rowOf(int position) { return STRING_COUNT - 1 - position; }

    /// The clock of the tuning views; null while no tuner runs.
    [[nodiscard]] static FZAnimationClock* animationClock();

    /// Sends an analytics event of the tuning, adding the lesson, the course and the platform.
    static void report(const std::string& event, nlohmann::json properties = nlohmann::json::object());

    /// The tuner's pictures are to be loaded by now.
    Tuner();
    /// Stops a tuner that still runs.
    ~Tuner();

    /// Marks the first string and begins to judge. Call it once the views are in tuning mode.
    void startTuner(StringNames sNames);
    /// Ends the run: silences its prompt, releases the tuner's pictures and drops all that is on its clock.
    void stop();

private:
    /// How many readings of a kind it takes before the tuner reports them.
    struct Sums {
        int wrongNoteSum;
        int wrongFreqSum;
        int rightNoteRightFreqSum;
    };

    [[nodiscard]] static Sums sumsFor(const std::string& platform);

    [[nodiscard]] const std::string& currentName() const;
    [[nodiscard]] std::optional<int> rowHeard(const TuneObj& reading) const;
    void setTunerObj(const TuneObj& reading);
    /// Begins to listen for the string asked for, from silence.
    void listenHandler();
    void handleTuneFrame(const TuneObj& reading);
    void handleRightNoteWrongFreq(double hz, double reqHz);
    void handleWrongNote(const TuneObj& reading);
    void handleRightNoteRightFreq(double reqHz);
    void finishString(double reqHz);
    void playSound(SoundPtr prompt);
    void stopSound();

    std::shared_ptr<FZAnimationClock> _clock;
    const Sums _sums;
    StringNames _sNames;
    int _highEIndex = 0;
    /// The position in the tuning order.
    int _stringIndex = 0;
    bool _isStarted = false;
    bool _listen = true;
    /// The current string has had no fail yet.
    bool _newString = true;
    int _wrightNoteWrongFreqCount = 0;
    int _wrightNoteWrightFreqCount = 0;
    /// The streak of wrong notes that all belong to one row.
    int _wrongNoteCount = 0;
    std::optional<int> _wrongNoteStringIndex;
    /// Shared with the prompt's timer, which may outlive the tuner.
    std::shared_ptr<SoundChannelPtr> _soundChan = std::make_shared<SoundChannelPtr>();
};

} // namespace fretzel
