/*
 * Feeds sound for each lesson of the catalogue into the microphone input and checks what the
 * scoring makes of it. The lesson ids parametrise the suite, and most tests build a take from the
 * notation's elements, the decoded backing track or both, then hand it to scoreOf(). The last test
 * plays nothing and compares the notation's timestamps with the clicks in the backing track.
 * Notation, track and tempo live in the shared AppContext, so elements() sets them anew for
 * whoever needs them.
 */
#include "api/Records.h"
#include "context/AppContext.h"
#include "model/UserTrack.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Mp3Decoder.h"
#include "support/GuitarTake.h"
#include "support/HeadlessLesson.h"
#include "support/PlayIntoMicrophone.h"

#include <gmock/gmock.h>

#include <numbers>
#include <numeric>

namespace fretzel::test {
namespace {

using testing::IsEmpty;

constexpr int RATE = MicrophoneInput::GAME_SAMPLE_RATE;
// Dividing by a double keeps the fraction: a rate of 44100 would give 44.1.
constexpr double SAMPLES_PER_MS = RATE / 1000.0;
constexpr int NEUTRAL_GAIN = 50;

const std::filesystem::path CONTENT = FRETZEL_SERVER_CONTENT;

// Read on first use and kept for the rest of the process, because the fixtures hold references
// into it.
const server::Catalogue& catalogue() {
    static const server::Catalogue content(CONTENT);
    return content;
}

std::vector<int> lessonIds() {
    std::vector<int> ids;
    for (const auto& course : catalogue().courses())
        for (const auto& lesson : course.lessons)
            ids.push_back(lesson.id);
    return ids;
}

double lengthMs(const std::vector<float>& sound) {
    return static_cast<double>(sound.size()) / SAMPLES_PER_MS;
}

/// When the first loud sound at or after `fromMs` begins.
double onsetMs(const std::vector<float>& sound, double fromMs) {
    // The start must lie within the sound, as it is not checked. If nothing loud follows, the
    // result is the length of the whole sound.
    const auto onset = std::find_if(sound.begin() + std::lround(fromMs * SAMPLES_PER_MS), sound.end(),
                                    [](float sample) { return std::abs(sample) > 0.1F; });
    return static_cast<double>(onset - sound.begin()) / SAMPLES_PER_MS;
}

// The root of the summed squares, not divided by the count, so it grows with length and suits
// sounds of about equal length.
double loudness(std::span<const float> sound) {
    return std::sqrt(std::inner_product(sound.begin(), sound.end(), sound.begin(), 0.0));
}

/// A tablet's loudspeaker gives little below 300 Hz.
std::vector<float> throughSmallLoudspeaker(std::vector<float> sound) {
    // The step of a one-pole low-pass at 300 Hz, an approximation that holds for a cutoff far
    // below the sample rate. At 44100 Hz it would be about 0.043.
    constexpr float PULL = 2 * std::numbers::pi_v<float> * 300 / RATE;
    // Each pass tracks the slow part of the signal and subtracts it. Two passes double the slope
    // of the filter to about 12 dB per octave.
    for (int pole = 0; pole < 2; ++pole) {
        float lows = 0;
        for (float& sample : sound) {
            lows += PULL * (sample - lows);
            sample -= lows;
        }
    }
    return sound;
}

/// Every lesson of the built content, through the engine that `fretzel-replay` runs.
class LessonTest : public testing::TestWithParam<int> {
protected:
    /// The backing track as the application's own decoder gives it.
    std::vector<float> backingTrack(int tempo = 100) const {
        // Lesson 1010 is read from "1010.mp3" at full tempo and from "1010_75.mp3" at tempo 75.
        const std::string name =
            std::to_string(lesson.id) + (tempo == 100 ? "" : "_" + std::to_string(tempo));
        const Bytes mp3 = Files::read(CONTENT / "mp3" / (name + ".mp3")).value();
        Mp3Decoder decoder(mp3);
        EXPECT_EQ(decoder.rate(), RATE);
        std::vector<float> mono;
        std::vector<float> block(1 << 16);
        // A count of zero ends the loop. The samples of the channels alternate, so stepping by the
        // number of channels keeps just the first one.
        while (const std::size_t count = decoder.read(block))
            for (std::size_t i = 0; i < count; i += Mp3Decoder::CHANNELS)
                mono.push_back(block[i]);
        return mono;
    }

    // The tempo is set on a fresh track before the notation is loaded. The result refers to the
    // shared model, which the next call fills again.
    const GRPModel::Elements& elements(int tempo = 100) const {
        AppContext::setTrack(std::make_shared<UserTrack>(Json::object()));
        AppContext::track()->setTempo(tempo);
        AppContext::grpModel().initGRPModel(lesson.notation);
        return AppContext::grpModel().getGRPData();
    }

    /// The percentage by the server's weights. Practice waits are left out, as a recording cannot wait.
    int scoreOf(std::span<const float> take) {
        const Scoring scoring(server::Records::scoring());
        const HeadlessLesson run(runtime, {{"grp", lesson.notation}},
                                 static_cast<double>(take.size()) / SAMPLES_PER_MS);
        // The gain is a static setting, so it is fixed here to keep the score independent of what
        // ran before.
        MicrophoneInput::setGainLevel(NEUTRAL_GAIN);
        playIntoMicrophone(runtime, take);
        return scoring.totalScorePercentage();
    }

    /// The take as a microphone hears it without headphones: the band 12 dB below the guitar.
    static std::vector<float> withBand(std::span<const float> take, const std::vector<float>& band) {
        // A quarter of the amplitude is 20 * log10(0.25), about -12 dB.
        constexpr double LEAK = 0.25;
        // With loudness 40 for the take and 80 for the band the gain is 0.125, which brings the
        // band down to 10. The band must not be silent, as its loudness is the divisor.
        const auto gain = static_cast<float>(LEAK * loudness(take) / loudness(band));
        std::vector<float> both(std::min(band.size(), take.size()));
        for (std::size_t i = 0; i < both.size(); ++i)
            both[i] = take[i] + gain * band[i];
        return both;
    }

    // The lookup cannot miss, because the parameters come from this same catalogue.
    const server::Lesson& lesson = *catalogue().lesson(GetParam());
    TestRuntime runtime;
};

TEST_P(LessonTest, ACleanTakePassesWithHeadphonesAndWithout) {
    constexpr double LONGEST_RING_MS = 1500;
    const auto& notes = elements();
    const auto band = backingTrack();
    GuitarTake take(RATE, lengthMs(band));
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const double time = notes[i]->getTimestamp();
        const double untilNext = i + 1 < notes.size() ? notes[i + 1]->getTimestamp() - time : LONGEST_RING_MS;
        // A note rings until the next one, for at most 1500 ms, but no shorter than its own
        // sustain. With the next note 400 ms away, a sustain of 200 gives 400 and a sustain of 600
        // gives 600.
        const double ring = std::max<double>(notes[i]->getMaxSustian(), std::min(untilNext, LONGEST_RING_MS));
        take.chord(time, notes[i]->getPosition(), {.ringMs = ring});
    }
    EXPECT_GE(scoreOf(take.samples()), lesson.passScore);
    EXPECT_GE(scoreOf(withBand(take.samples(), band)), lesson.passScore);
}

TEST_P(LessonTest, ARingIsCreditedWithNoneOfTheRepeatsThatItWasNotStruckFor) {
    const auto& notes = elements();
    // A repeat has no note besides those of the element before it. Each run's first element is plucked and
    // rings through the run, up to the next element that asks for another note.
    const auto isRepeat = [&](std::size_t i) {
        // A chord of E and B followed by B alone is a repeat, while B followed by E and B is not.
        // An element without notes would count as a repeat, since all_of holds for an empty list.
        return i > 0 && std::ranges::all_of(notes[i]->getNotes(), [&](const std::string& note) {
                   return std::ranges::count(notes[i - 1]->getNotes(), note) > 0;
               });
    };
    const auto band = backingTrack();
    GuitarTake take(RATE, lengthMs(band));
    std::vector<std::size_t> repeats;
    // For the notes A, A, B the first round collects index 1 as a repeat and lets the first A ring
    // up to B. The second round then starts at B, which rings to the end of the band.
    for (std::size_t first = 0, next = 0; first < notes.size(); first = next) {
        for (next = first + 1; next < notes.size() && isRepeat(next); ++next)
            repeats.push_back(next);
        const double time = notes[first]->getTimestamp();
        const double until = next < notes.size() ? notes[next]->getTimestamp() : lengthMs(band);
        take.chord(time, notes[first]->getPosition(), {.ringMs = until - time});
    }
    if (repeats.empty())
        GTEST_SKIP() << "no element repeats the one before it";

    // The score itself is of no interest: the run leaves its matches in the shared model, which is
    // read next.
    scoreOf(take.samples());
    // Asked for again, since HeadlessLesson was handed the notation after notes had been taken.
    const auto& played = AppContext::grpModel().getGRPData();
    std::vector<int> credited;
    for (const std::size_t repeat : repeats)
        if (played[repeat]->isMatched())
            credited.push_back(played[repeat]->getTimestamp());
    EXPECT_THAT(credited, IsEmpty()) << "of " << repeats.size() << " repeats";
}

TEST_P(LessonTest, TheBandAloneScoresNextToNothing) {
    constexpr int NEXT_TO_NOTHING = 15;
    const auto band = backingTrack();
    EXPECT_LT(scoreOf(band), NEXT_TO_NOTHING);
    EXPECT_LT(scoreOf(throughSmallLoudspeaker(band)), NEXT_TO_NOTHING);
}

TEST_P(LessonTest, TheNotesFallOnTheBeatOfTheCountInAtEveryTempo) {
    constexpr double CLICK_MS = 150;
    constexpr double TOLERANCE_MS = 10; // the encoder's delay alone is 25 ms
    constexpr double HIT_WINDOW_MS = 450;
    for (const int tempo : {100, 75, 50}) {
        const auto band = backingTrack(tempo);
        const double first = onsetMs(band, 0);
        // Each search starts 150 ms after the last onset, to get past the click just found and not
        // find it again.
        const double third = onsetMs(band, onsetMs(band, first + CLICK_MS) + CLICK_MS);
        // Sixths of a beat hold both the straight and the shuffled half beats.
        const double grid = (third - first) / 2 / 6;
        const auto& notes = elements(tempo);
        // std::remainder gives the signed distance to the nearest grid line: 990 on a grid of 500
        // gives -10, where fmod would give 490. A constant shift between the sound and the
        // notation is not cancelled out, so it fails as well.
        for (const auto& note : notes)
            ASSERT_NEAR(std::remainder(note->getTimestamp() - first, grid), 0, TOLERANCE_MS)
                << "at " << note->getTimestamp() << " ms, tempo " << tempo;
        // A last note at 60000 ms with a sustain of 1000 needs a track longer than 60950 ms.
        EXPECT_GT(lengthMs(band),
                  notes.back()->getTimestamp() + notes.back()->getMaxSustian() / 2 + HIT_WINDOW_MS);
    }
}

INSTANTIATE_TEST_SUITE_P(Courses, LessonTest, testing::ValuesIn(lessonIds()),
                         testing::PrintToStringParamName());

} // namespace
} // namespace fretzel::test
