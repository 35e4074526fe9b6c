/*
 * Plays recorded takes into the engine without a screen and reports as JSON what it made of them;
 * it can also list attacks or the lessons of a content folder. `run` passes the arguments to
 * runCommand, which picks one function that builds the whole report. Failures travel as exceptions
 * up to `run`. The lesson and tuner commands share an order: create the runtime, set up what
 * listens, play the take, and only then return the results.
 */
#include "replay/Replay.h"

#include "context/AppContext.h"
#include "core/AttackDetector.h"
#include "core/TuneObj.h"
#include "courses/Catalogue.h"
#include "model/GRPModel.h"
#include "model/UserTrack.h"
#include "platform/runtime/Files.h"
#include "replay/Recording.h"
#include "support/HeadlessLesson.h"
#include "support/HeardAttacks.h"
#include "support/PlayIntoMicrophone.h"
#include "utils/FretzelEvents.h"

#include <cmath>
#include <ostream>
#include <stdexcept>

namespace fretzel::replay {
namespace {

using Report = nlohmann::ordered_json;

constexpr double NEUTRAL_GAIN = 50;

Bytes readFile(const std::string& path) {
    auto content = Files::read(path);
    if (!content)
        throw std::runtime_error("cannot read " + path);
    return std::move(*content);
}

// The take is not resampled, so its rate must equal the one that the caller's part of the engine
// works at.
std::vector<float> readTake(const std::string& path, std::uint32_t rate) {
    // The file's bytes live only until the end of this statement; the recording holds converted
    // samples of its own.
    auto recording = Recording::fromWav(readFile(path));
    if (!recording)
        throw std::runtime_error(path + " is not a 16-bit mono WAV file");
    if (recording->rate != rate)
        throw std::runtime_error(path + " is sampled at " + std::to_string(recording->rate) + " Hz, not " +
                                 std::to_string(rate) + " Hz");
    return std::move(recording->samples);
}

// Sets the gain before every take, so that the lesson and the tuner hear it at the same level.
void play(test::TestRuntime& runtime, std::span<const float> take) {
    MicrophoneInput::setGainLevel(NEUTRAL_GAIN);
    test::playIntoMicrophone(runtime, take);
}

// An element that was not hit has a null `hit_time` and a `feel` of 0. Accuracy is rounded to one
// decimal and feel to two: 93.46 becomes 93.5 and 0.876 becomes 0.88.
Report describe(const GRPElement& element) {
    const bool hit = element.isMatched();
    return {{"time", element.getTimestamp()},
            {"hit_time", hit ? Report(std::lround(element.hitTime())) : Report()},
            {"accuracy", std::round(element.accuracy() * 10) / 10},
            {"feel", hit ? std::round(element.feel() * 100) / 100 : 0}};
}

Report replayLesson(const std::string& notationPath, const std::string& takePath) {
    // Copied into a string at once, as the bytes that were read are gone after this statement.
    const std::string notation(asText(readFile(notationPath)));
    const auto take = readTake(takePath, MicrophoneInput::GAME_SAMPLE_RATE);
    // Multiplied as a double before the division, so fractions of a millisecond are kept.
    const double lengthMs = static_cast<double>(take.size()) * 1000 / MicrophoneInput::GAME_SAMPLE_RATE;

    test::TestRuntime runtime;
    const test::HeadlessLesson lesson(runtime, {{"grp", notation}}, lengthMs);
    play(runtime, take);

    Report elements = Report::array();
    for (const auto& element : lesson.elements())
        elements.push_back(describe(*element));
    return {{"elements", elements}, {"percentage", lesson.scoring().totalScorePercentage()}};
}

Report replayTuner(const std::string& takePath) {
    const auto take = readTake(takePath, MicrophoneInput::TUNE_SAMPLE_RATE);

    test::TestRuntime runtime;
    Report readings = Report::array();
    const Owner listening;
    // Connected before the take is played, so that no reading is missed. The handler refers to
    // `runtime` and `readings`, which are locals, so it must not be called after this function
    // returns.
    FretzelEvents::dispatcher().sendTunerObj.connect(listening, [&](const TunerObjEvent& event) {
        readings.push_back({{"time", std::lround(runtime.clock().now().count())},
                            {"hz", event.tunerObject.getHz()},
                            {"note", event.tunerObject.getClosestNote()}});
    });
    PolyphonicProcessor engine;
    engine.setup(true);
    play(runtime, take);
    return {{"readings", readings}};
}

/// Where the attack detector hears a string struck anew, in ms from the start of the take: the start of the
/// frame that showed each attack.
Report findAttacks(const std::string& takePath) {
    const auto take = readTake(takePath, MicrophoneInput::GAME_SAMPLE_RATE);
    Report times = Report::array();
    // An attack is a sample index. Scaling by 10000 instead of 1000, rounding and then dividing by
    // 10 keeps one decimal of the milliseconds: 1234.56 becomes 1234.6.
    for (const std::uint64_t attack :
         test::heardAttacks(take, MicrophoneInput::GAME_SAMPLE_RATE, AttackDetector::HOP))
        times.push_back(std::round(static_cast<double>(attack) * 10000 / MicrophoneInput::GAME_SAMPLE_RATE) /
                        10);
    return {{"attacks", times}};
}

/// What is to be played in an element: its time, its strings (1 the high e) with their frets, its longest
/// sustain and its stroke, if the notation gives one.
Report describeNotation(const GRPElement& element) {
    Report strings = Report::object();
    const StringPosition& frets = element.getPosition();
    for (std::size_t i = 0; i < frets.size(); ++i)
        if (frets[i] != NOT_PLAYED)
            strings[std::to_string(frets.size() - i)] = frets[i];
    const auto stroke = element.pickStroke();
    return {{"time", element.getTimestamp()},
            {"strings", strings},
            {"sustain", element.getMaxSustian()},
            {"stroke", stroke ? Report(*stroke) : Report()}};
}

/// Every lesson of the built content folder, with its notation and the elements that the engine reads from
/// it at full tempo.
Report listLessons(const std::string& contentFolder) {
    const server::Catalogue catalogue{std::filesystem::path(contentFolder)};
    const test::TestRuntime runtime;
    Report lessons = Report::array();
    for (const auto& course : catalogue.courses()) {
        for (const auto& lesson : course.lessons) {
            // Each lesson starts from a new track made of an empty object, so nothing set on the
            // track of the one before carries over. This has to happen before the model is
            // initialised.
            AppContext::setTrack(std::make_shared<UserTrack>(Json::object()));
            AppContext::grpModel().initGRPModel(lesson.notation);
            Report elements = Report::array();
            // The model is shared through AppContext, so its elements are copied into the report
            // before the next lesson is loaded.
            for (const auto& element : AppContext::grpModel().getGRPData())
                if (!element->getIsMeasure())
                    elements.push_back(describeNotation(*element));
            lessons.push_back({{"id", lesson.id},
                               {"title", lesson.title.english},
                               {"notation", lesson.notation},
                               {"elements", elements}});
        }
    }
    return {{"lessons", lessons}};
}

// The counts include the command's name and must match exactly. They are tested first, so an empty
// list reaches the error below without `arguments[0]` being read.
Report runCommand(const std::vector<std::string>& arguments) {
    if (arguments.size() == 3 && arguments[0] == "lesson")
        return replayLesson(arguments[1], arguments[2]);
    if (arguments.size() == 2 && arguments[0] == "tuner")
        return replayTuner(arguments[1]);
    if (arguments.size() == 2 && arguments[0] == "attacks")
        return findAttacks(arguments[1]);
    if (arguments.size() == 2 && arguments[0] == "lessons")
        return listLessons(arguments[1]);
    throw std::runtime_error(
        "expected 'lesson NOTATION.txt TAKE.wav', 'tuner TAKE.wav', 'attacks TAKE.wav' or "
        "'lessons CONTENT-FOLDER'");
}

} // namespace

int run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors) {
    try {
        // The report is complete before anything is written, so a command that fails leaves `out`
        // untouched.
        out << runCommand(arguments) << '\n';
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        errors << "fretzel-replay: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace fretzel::replay
