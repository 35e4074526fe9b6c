// Plays a guitar into the microphone of tests/virtual-sound.sh.
//
//     fretzel-guitarist pluck STRING           one open string; 1 is the high e
//     fretzel-guitarist follow CONTENT LESSON  a lesson of the built content, in time with the speaker
//
// `follow` prints "listening" once the backing track may start, and "pluck" with the time in ms since 1970
// as each note goes to the microphone.

#include "courses/Catalogue.h"
#include "model/GRPModel.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Mp3Decoder.h"
#include "support/GuitarTake.h"

#include <pulse/simple.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>

namespace fretzel::test {
namespace {

constexpr int RATE = 48'000;
constexpr int SAMPLES_PER_MS = RATE / 1000;
constexpr double TUNING_RING_MS = 1200;
constexpr double NOTE_RING_MS = 300;
/// About the time that the speaker's sound takes to get here, and a pluck to get to the microphone.
constexpr int ANTICIPATION_MS = 30;
/// Well above what rounds to silence on the way through the sound server.
constexpr float AUDIBLE = 0.005F;

/// A mono stream to or from a device of the sound server.
class Stream {
public:
    Stream(pa_stream_direction_t direction, const char* device) {
        constexpr std::uint32_t BYTES_PER_MS = SAMPLES_PER_MS * sizeof(float);
        constexpr auto DEFAULT = std::uint32_t(-1);
        const pa_sample_spec format{PA_SAMPLE_FLOAT32NE, RATE, 1};
        // A whole pluck fits into the buffer and starts at once, so a busy machine cannot tear it.
        const pa_buffer_attr buffer{.maxlength = DEFAULT,
                                    .tlength = 2000 * BYTES_PER_MS,
                                    .prebuf = BYTES_PER_MS,
                                    .minreq = DEFAULT,
                                    .fragsize = 10 * BYTES_PER_MS};
        _stream.reset(pa_simple_new(nullptr, "guitarist", direction, device, device, &format, nullptr,
                                    &buffer, nullptr));
        check(_stream ? 0 : -1);
    }

    void play(const GuitarTake& take) {
        check(pa_simple_write(_stream.get(), take.samples().data(), take.samples().size_bytes(), nullptr));
    }
    void drain() { check(pa_simple_drain(_stream.get(), nullptr)); }

    /// Waits for the next millisecond of sound, and tells whether it is utter silence.
    bool hearsSilence() {
        std::array<float, SAMPLES_PER_MS> samples{};
        check(pa_simple_read(_stream.get(), samples.data(), sizeof samples, nullptr));
        return std::ranges::all_of(samples, [](float sample) { return sample == 0; });
    }

private:
    static void check(int result) {
        if (result < 0)
            throw std::runtime_error("the sound server is out of reach");
    }

    std::unique_ptr<pa_simple, void (*)(pa_simple*)> _stream{nullptr, pa_simple_free};
};

/// For each millisecond of a track, whether anything is to be heard in it.
std::vector<bool> audibleMilliseconds(const Bytes& mp3) {
    Mp3Decoder decoder(mp3);
    const auto samplesPerSecond = std::size_t(decoder.rate()) * Mp3Decoder::CHANNELS;
    std::vector<bool> audible;
    std::vector<float> second(samplesPerSecond);
    while (const std::size_t count = decoder.read(second)) {
        const std::size_t start = audible.size();
        audible.resize(start + 1000);
        for (std::size_t i = 0; i < count; ++i)
            if (std::abs(second[i]) > AUDIBLE)
                audible[start + i * 1000 / samplesPerSecond] = true;
    }
    return audible;
}

void pluck(int string) {
    Stream microphone(PA_STREAM_PLAYBACK, "mic");
    microphone.play(GuitarTake(RATE, TUNING_RING_MS).note(0, string, 0, {.ringMs = TUNING_RING_MS}));
    microphone.drain();
}

/// Keeps its place as a musician does, by ear: while the speaker is silent and the track is not, the band is
/// waiting. So neither a late start nor a pause nor a stutter puts the notes out of time.
void follow(const std::filesystem::path& content, int lessonId) {
    const server::Catalogue catalogue(content);
    const server::Lesson* lesson = catalogue.lesson(lessonId);
    if (!lesson)
        throw std::runtime_error("there is no such lesson");
    GRPModel model;
    model.initGRPModel(lesson->notation);
    const auto audible =
        audibleMilliseconds(Files::read(content / "mp3" / (std::to_string(lessonId) + ".mp3")).value());

    Stream microphone(PA_STREAM_PLAYBACK, "mic");
    Stream speaker(PA_STREAM_RECORD, "out.monitor");
    std::cout << "listening" << std::endl;

    int position = 0;
    for (const auto& note : model.getGRPData()) {
        GuitarTake take(RATE, NOTE_RING_MS);
        take.chord(0, note->getPosition(), {.ringMs = NOTE_RING_MS});
        while (position < note->getTimestamp() - ANTICIPATION_MS)
            if (!speaker.hearsSilence() || !audible.at(std::size_t(position)))
                ++position;
        microphone.play(take);
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::cout << "pluck " << now / std::chrono::milliseconds(1) << std::endl;
    }
    microphone.drain();
}

} // namespace
} // namespace fretzel::test

int main(int argc, char** argv) try {
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.size() == 2 && words[0] == "pluck")
        fretzel::test::pluck(std::stoi(words[1]));
    else if (words.size() == 3 && words[0] == "follow")
        fretzel::test::follow(words[1], std::stoi(words[2]));
    else
        throw std::runtime_error("give either pluck STRING or follow CONTENT LESSON");
} catch (const std::exception& error) {
    std::cerr << "fretzel-guitarist: " << error.what() << '\n';
    return 1;
}
