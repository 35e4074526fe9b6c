/*
 * Judges pitch readings against one string at a time and announces the results as events. A
 * reading enters at `setTunerObj`, which passes it on only after `startTuner` and while listening
 * is on. `handleTuneFrame` then sorts it into off pitch, another string or in tune, and counts
 * that depend on the platform decide when a verdict is due. Enough readings in tune lead to
 * `finishString`, which moves on to the next string and turns listening off until the left panel's
 * end event calls `listenHandler`.
 */
#include "ui/player/Tuner.h"

#include "chords/ChordFactory.h"
#include "context/AppContext.h"
#include "core/PolyphonicProcessor.h"
#include "core/TuneObj.h"
#include "game/GameContext.h"
#include "model/UserCourse.h"
#include "model/UserTrack.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Text.h"
#include "ui/theme/IAppAssets.h"
#include "utils/FZAnalytics.h"
#include "utils/FretzelEvents.h"

#include <cmath>

namespace fretzel {
namespace {

constexpr int LAST_ROW = Tuner::STRING_COUNT - 1;
constexpr int OCTAVE_FRET = 12;
constexpr Milliseconds PROMPT_DELAY{850};

/// A reading of the right name that lies further off than this comes from another string.
constexpr double OTHER_STRING_HZ = 100;
/// An E between these two is the low string's, and one above them the high string's.
constexpr double LOW_E_FROM_HZ = 50;
constexpr double LOW_E_TO_HZ = 150;

// Weak, so that the tuner's own pointer keeps the clock alive: once `stop` lets go of it,
// `animationClock` gives null again.
std::weak_ptr<FZAnimationClock> runningClock;

/// The open string or its octave, which the microphone often hears louder: whichever is nearer to `hz`.
double wantedFrequency(const std::string& name, double hz) {
    // With an open string of 110 Hz and its octave at 220, a reading of 170 is 60 from one and 50
    // from the other, so 220 is wanted. A tie goes to the open string.
    const double open = ChordFactory::getNotePosFreq(name, 0);
    const double octave = ChordFactory::getNotePosFreq(name, OCTAVE_FRET);
    return std::abs(hz - octave) < std::abs(hz - open) ? octave : open;
}

bool isInTolerance(double hz, double wanted) {
    constexpr double NARROW_FROM_HZ = 200;
    // Counted in the hundredths that both are given in, so that the limits are exact.
    constexpr long WIDE = 100;
    constexpr long NARROW = 60;
    return std::lround(std::abs(hz - wanted) * 100) < (hz < NARROW_FROM_HZ ? WIDE : NARROW);
}

// Ignores case because `startTuner` writes the high string as "e". So "E" matches both outer
// strings, and the pitch has to tell them apart.
bool isNamed(const TuneObj& reading, const std::string& stringName) {
    return Text::toUpper(reading.getClosestNote()) == Text::toUpper(stringName);
}

/// The prompt that asks for a string.
SoundPtr voiceOver(const std::string& stringName) {
    using Prompt = SoundPtr (IAppAssets::*)() const;
    static const std::map<std::string, Prompt> PROMPTS{
        {"E", &IAppAssets::low_E_string}, {"A", &IAppAssets::A_string}, {"D", &IAppAssets::D_string},
        {"G", &IAppAssets::G_string},     {"B", &IAppAssets::B_string}, {"e", &IAppAssets::high_e_string},
    };
    // The lookup keeps case, as "E" and "e" have different prompts. A name outside the map gives a
    // null sound.
    const auto found = PROMPTS.find(stringName);
    return found == PROMPTS.end() ? nullptr : std::invoke(found->second, *AppContext::appAssets());
}

} // namespace

Tuner::StringNames Tuner::standardStringNames() {
    StringNames names{"E", "B", "G", "D", "A", "E"};
    if (AppContext::leftPlayer())
        std::ranges::reverse(names);
    return names;
}

std::string Tuner::firstStringName() {
    return AppContext::leftPlayer() ? "e" : "E";
}

FZAnimationClock* Tuner::animationClock() {
    return runningClock.lock().get();
}

// The properties come by value, so the caller's object stays as it was. The three keys set here
// replace entries of the same name.
void Tuner::report(const std::string& event, nlohmann::json properties) {
    const auto track = AppContext::track();
    const auto course = AppContext::course();
    properties["lesson name"] = track ? track->songName() : "N/A";
    properties["course name"] = course ? course->title() : "N/A";
    properties["platform"] = AppContext::platform();
    AppContext::analytics().track(event, properties);
}

// Takes over a clock that is still alive, and makes one only if there is none. From here on the
// views can fetch it through `animationClock`.
Tuner::Tuner() : _clock(runningClock.lock()), _sums(sumsFor(AppContext::platform())) {
    if (!_clock)
        runningClock = _clock = std::make_shared<FZAnimationClock>();

    auto& events = FretzelEvents::dispatcher();
    events.sendTunerObj.connect(this, [this](const TunerObjEvent& event) { setTunerObj(event.tunerObject); });
    events.leftPlayerCanvesEndSuccess.connect(this, [this](const LeftCanvasEndEvent&) { listenHandler(); });
}

Tuner::~Tuner() {
    stop();
}

void Tuner::startTuner(StringNames sNames) {
    _sNames = std::move(sNames);
    // The high string is row 0 for a right-handed player, which gives e B G D A E, and row 5 for a
    // left-handed one, which gives E A D G B e. Tuning starts at row 5 either way, so with the low
    // E or the high e.
    _highEIndex = AppContext::leftPlayer() ? LAST_ROW : 0;
    std::string& highE = _sNames.at(std::size_t(_highEIndex));
    highE = Text::toLower(highE);
    FretzelEvents::dispatcher().stringMark.dispatch({rowOf(_stringIndex)});
    _isStarted = true;
}

void Tuner::stop() {
    // The clock pointer doubles as the mark of a running tuner: `stop` empties it last, so a
    // second call, such as the destructor's, does nothing.
    if (!_clock)
        return;
    // Subscriptions go first, so that no reading is judged while the rest is taken down.
    cancelAll();
    stopSound();
    AppContext::appAssets()->tunerAssets().dispose();
    _clock->purge();
    _clock.reset();
}

Tuner::Sums Tuner::sumsFor(const std::string& platform) {
    // The limits for wrong note, wrong pitch and in tune are 12, 8 and 24 on "WEB", 9, 6 and 18 on
    // Android, and 3, 2 and 6 elsewhere.
    const int factor = platform == "WEB" ? 4 : platform == Constants::PLATFORM_AND ? 3 : 1;
    return {.wrongNoteSum = 3 * factor, .wrongFreqSum = 2 * factor, .rightNoteRightFreqSum = 6 * factor};
}

const std::string& Tuner::currentName() const {
    return _sNames.at(std::size_t(rowOf(_stringIndex)));
}

std::optional<int> Tuner::rowHeard(const TuneObj& reading) const {
    const auto* named = std::ranges::find_if(_sNames, std::bind_front(isNamed, std::cref(reading)));
    if (named == _sNames.end())
        return std::nullopt;

    // The top row shares its name with the bottom one.
    const int row = static_cast<int>(named - _sNames.begin());
    // The search stops at row 0 for any E. For a right-handed player 82 Hz then becomes row 5 and
    // 330 Hz stays row 0; for a left-handed one it is the other way round. An E at 50 Hz or less,
    // or at exactly 150, stays in row 0.
    const double hz = reading.getHz();
    if (row == 0 && hz > LOW_E_TO_HZ)
        return _highEIndex;
    if (row == 0 && hz > LOW_E_FROM_HZ && hz < LOW_E_TO_HZ)
        return LAST_ROW - _highEIndex;
    return row;
}

void Tuner::setTunerObj(const TuneObj& reading) {
    if (_isStarted && _listen)
        handleTuneFrame(reading);
}

void Tuner::listenHandler() {
    // The string just tuned rings on in the engine's buffer for two seconds, and would be judged against the
    // next one: the meter would show it off by a string, and the lane would cross it out. A streak of wrong
    // readings, such as its harmonics, is over with it too.
    if (const auto engine = AppContext::polyphonicProcessor())
        engine->listenAfresh();
    // Only the wrong-note streak is cleared here; `finishString` has already cleared the two pitch
    // counts.
    _wrongNoteCount = 0;
    _wrongNoteStringIndex.reset();
    _listen = true;
}

void Tuner::handleTuneFrame(const TuneObj& reading) {
    const double hz = reading.getHz();
    const double wanted = wantedFrequency(currentName(), hz);
    const bool inTolerance = isInTolerance(hz, wanted);
    // This runs before the name is looked at, so a reading from another string usually counts
    // twice: as off pitch here, and as a wrong note below. A reading in tolerance can still be a
    // wrong note if its name differs.
    if (!inTolerance)
        handleRightNoteWrongFreq(hz, wanted);

    if (!isNamed(reading, currentName()) || std::abs(wanted - hz) > OTHER_STRING_HZ)
        handleWrongNote(reading);
    else if (inTolerance)
        handleRightNoteRightFreq(wanted);
}

void Tuner::handleRightNoteWrongFreq(double hz, double reqHz) {
    // The first off-pitch reading of a new string is reported at once, and after that every
    // `wrongFreqSum`-th one. Until a report is due, the progress in tune is kept, so a single
    // stray reading costs nothing.
    if (++_wrightNoteWrongFreqCount < _sums.wrongFreqSum && !_newString)
        return;
    _newString = false;
    _wrightNoteWrongFreqCount = 0;
    _wrightNoteWrightFreqCount = 0;

    auto& events = FretzelEvents::dispatcher();
    events.stringTuneFail.dispatch(
        {.stringIndex = _stringIndex, .stringName = currentName(), .reqHz = reqHz, .hz = hz});
    // Iteration 0 tells the listeners that the progress has gone back to the start.
    events.stringInTune.dispatch({.iteration = 0, .total = _sums.rightNoteRightFreqSum});
}

void Tuner::handleWrongNote(const TuneObj& reading) {
    const std::optional<int> row = rowHeard(reading);
    if (!row)
        return;
    // The first reading of a row counts as 0, so with a limit of 3 the fourth in a row reports it.
    // A reading that fits no row returns above and leaves the streak as it is.
    _wrongNoteCount = row == _wrongNoteStringIndex ? _wrongNoteCount + 1 : 0;
    _wrongNoteStringIndex = row;
    if (_wrongNoteCount < _sums.wrongNoteSum)
        return;
    // Forgetting the row makes the next wrong reading start again from 0, so the error is not sent
    // for every further reading.
    _wrongNoteStringIndex.reset();
    FretzelEvents::dispatcher().stringMarkError.dispatch({*row});
}

void Tuner::handleRightNoteRightFreq(double reqHz) {
    // Sent before the count goes up: with a total of 6 the iterations run from 0 to 5, and the
    // reading that sends 5 also finishes the string.
    FretzelEvents::dispatcher().stringInTune.dispatch({.iteration = _wrightNoteWrightFreqCount,
                                                       .total = _sums.rightNoteRightFreqSum,
                                                       .stringName = currentName(),
                                                       .stringIndex = _stringIndex});
    if (++_wrightNoteWrightFreqCount == _sums.rightNoteRightFreqSum)
        finishString(reqHz);
}

void Tuner::finishString(double reqHz) {
    trace("[Tuner] ", currentName(), " is in tune");
    // Filled in before the index moves, so that it names the string just tuned. `nextStringName`
    // is set after the move; for the last string it is the same name again.
    StringTuneSuccessEvent success{.reqHz = reqHz,
                                   .stringIndex = _stringIndex,
                                   .stringName = currentName(),
                                   .isLast = _stringIndex == STRING_COUNT - 1};
    if (success.isLast) {
        report("Finished tuning");
    } else {
        ++_stringIndex;
        _wrightNoteWrongFreqCount = 0;
        _wrightNoteWrightFreqCount = 0;
        // All state is moved on before the event goes out, so listeners that react at once meet
        // the next string. Readings are dropped until `listenHandler` runs.
        _listen = false;
        _newString = true;
        playSound(voiceOver(currentName()));
    }
    success.nextStringName = currentName();
    FretzelEvents::dispatcher().stringTuneSuccess.dispatch(success);
}

void Tuner::playSound(SoundPtr prompt) {
    stopSound();
    // The timer is not tied to the tuner's life, so it captures the shared channel holder and not
    // `this`.
    Runtime::clock().after(OwnerRef::forever(), PROMPT_DELAY,
                           [channel = _soundChan, prompt = std::move(prompt)] {
                               *channel = Runtime::speaker().play(prompt, GameContext::volume());
                           });
}

void Tuner::stopSound() {
    // Emptying the holder first means a channel is stopped once, however often this is called.
    if (const SoundChannelPtr channel = std::exchange(*_soundChan, nullptr))
        channel->stop();
}

} // namespace fretzel
