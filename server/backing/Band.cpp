/*
 * Renders a lesson's accompaniment by adding short synthesised sounds into one growing track.
 * `play` runs the steps in order of time: count-in, a lead-in bar numbered -1, the music's bars
 * and the ending. Patterns say what sounds on each half beat, the bar's harmonies say at which
 * pitch, and `mix` places the result. Levels are only relative until `play` scales the finished
 * track to its peak.
 */
#include "backing/Band.h"

#include <algorithm>
#include <cmath>

namespace fretzel::server {
namespace {

/// One bar, a sign or a dot for each half beat. Drums: kick, snare, rim and hi-hat. Bass: the root (1) or
/// the fifth (5). Keys: the chord (x) or one of its notes, counted from the lowest.
struct Patterns {
    std::string_view drums, hiHat, bass, keys;
};

/// By `Groove`.
constexpr std::array FOUR_BEATS{Patterns{"k.s.k.s.", "hhhhhhhh", "1...5...", "x.x...x."},
                                Patterns{"k.s.kks.", "hhhhhhhh", "1..11.5.", "x..x..x."},
                                Patterns{"k.r..kr.", "h.h.h.hh", "1....11.", "x.232123"},
                                Patterns{"k.s.k.sk", "hhhhhhhh", "1.1.5.51", "x..x...."}};
// Six half beats for three beats to the bar; the patterns above have eight for four.
constexpr Patterns WALTZ{"k.r.r.", "h.hhh.", "1.....", "1.x.x."};

constexpr int LOWEST_BASS_PITCH = 38; // D, just below the guitar's low E
constexpr int LOWEST_KEYS_PITCH = 73; // C sharp, at the high e string's ninth fret
constexpr int FIFTH = 7;
constexpr double ENDING_SECONDS = 2;
/// The keys ring on a little under what they play next.
constexpr double OVERLAP_SECONDS = 0.12;
constexpr float PEAK = 0.85F;

// Gives the one pitch of this class within the twelve semitones from `lowest` up. From 38, class 4
// gives 38 + (4 + 12 - 2) % 12 = 40, and class 0 gives 48. Adding 12 keeps the remainder from
// going negative, and classes above 11 wrap round.
int pitchFrom(int lowest, int pitchClass) {
    return lowest + (pitchClass + 12 - lowest % 12) % 12;
}

// Folds the chord into one octave above `LOWEST_KEYS_PITCH`, so its notes may come out inverted. A
// seventh takes the place of the root, which the bass plays. The result has three notes or two: a
// major chord on root 1 gives 73, 77 and 80, which span a fifth, so 80 is dropped.
std::vector<int> voicing(const Harmony& harmony) {
    std::vector<int> pitches;
    for (const int interval : {harmony.seventh ? 10 : 0, harmony.minor ? 3 : 4, FIFTH})
        pitches.push_back(pitchFrom(LOWEST_KEYS_PITCH, harmony.root + interval));
    std::ranges::sort(pitches);
    // Two notes a fifth apart pass for the harmonics of the guitar's note an octave below the lower one.
    if (pitches.back() - pitches.front() == FIFTH)
        pitches.pop_back();
    return pitches;
}

} // namespace

Samples Band::play(const Music& music, int tempo) {
    Band band(music, tempo);
    band.playCountIn();
    band.playBar(-1, {.harmonies = {music.bars().front().harmonies.front()}});
    for (int number = 0; const Bar& bar : music.bars())
        band.playBar(number++, bar);
    band.playEnding();

    // `minmax` returns copies, so scaling the samples does not disturb the two extremes. With -1.7
    // and 1.2 the gain is 0.85 / 1.7 = 0.5, which keeps the loudest sample at `PEAK`.
    const auto [lowest, highest] = std::ranges::minmax(band._track);
    for (const float gain = PEAK / std::max(-lowest, highest); float& sample : band._track)
        sample *= gain;
    return std::move(band._track);
}

void Band::playCountIn() {
    for (int beat = 0; beat < _music.beatsPerBar(); ++beat)
        mix(_drums.at('r'), secondsAt(-Music::LEAD_IN_BARS, beat), beat == 0 ? 1.5F : 1.1F);
}

void Band::playBar(int number, const Bar& bar) {
    const int beats = _music.beatsPerBar();
    // Three beats to the bar select the waltz whatever the groove is.
    const Patterns& patterns = beats == 3 ? WALTZ : FOUR_BEATS.at(std::size_t(_music.groove()));
    const auto at = [&](double beat) { return secondsAt(number, beat); };
    // Shares the bar out evenly among its chords. With two chords in four beats, beat 1.5 gives
    // index 0.75, cut to 0, and beat 2 gives 1. The beat must stay below `beats` to keep the index
    // in range.
    const auto harmonyAt = [&](double beat) {
        return bar.harmonies.at(std::size_t(beat * double(bar.harmonies.size()) / beats));
    };
    const auto accent = [](double beat) { return beat == std::floor(beat) ? 1.0F : 0.65F; };

    if (number >= 0 && number % 8 == 0)
        mix(instruments::cymbal(), at(0), 0.7F);
    for (const auto pattern : {patterns.drums, patterns.hiHat})
        forEachSign(pattern, [&](char sign, double beat, double) {
            mix(_drums.at(sign), at(beat), 0.7F * accent(beat));
        });
    forEachSign(patterns.bass, [&](char sign, double beat, double end) {
        // A chord that comes in mid-bar is announced by its root.
        const int interval = sign == '5' && bar.harmonies.size() == 1 ? FIFTH : 0;
        const int pitch = pitchFrom(LOWEST_BASS_PITCH, harmonyAt(beat).root + interval);
        mix(instruments::bass(pitch, at(end) - at(beat)), at(beat), 1);
    });
    forEachSign(patterns.keys, [&](char sign, double beat, double end) {
        // The overlap is as long as the release in `instruments::keys`, so one chord fades out
        // while the next has already begun.
        const double seconds = at(end) - at(beat) + OVERLAP_SECONDS;
        const auto pitches = voicing(harmonyAt(beat));
        // A digit picks a single note, wrapping round when the chord is short: '3' in a chord of
        // two notes gives index 2 % 2 = 0, the lowest.
        if (sign == 'x')
            playChord(pitches, at(beat), seconds, accent(beat));
        else
            playChord({pitches[std::size_t(sign - '1') % pitches.size()]}, at(beat), seconds, 1.3F);
    });
}

void Band::playEnding() {
    const Harmony& harmony = _music.bars().back().harmonies.back();
    const double start = secondsAt(int(_music.bars().size()), 0);
    const double seconds = ENDING_SECONDS * _stretch;
    mix(_drums.at('k'), start, 0.7F);
    mix(instruments::cymbal(), start, 1);
    mix(instruments::bass(pitchFrom(LOWEST_BASS_PITCH, harmony.root), seconds), start, 1);
    playChord(voicing(harmony), start, seconds, 1.2F);

    // Fades the second half of the ending, counting back from the last sample, which becomes 0.
    // This relies on the closing chord being the last thing in the track, so nothing may be mixed
    // in after it.
    const auto fadeLength = std::size_t(seconds * SAMPLE_RATE / 2);
    for (std::size_t i = 0; i < fadeLength; ++i)
        _track[_track.size() - 1 - i] *= float(i) / float(fadeLength);
}

void Band::playChord(const std::vector<int>& pitches, double start, double seconds, float level) {
    for (const int pitch : pitches)
        mix(instruments::keys(pitch, seconds), start, level);
}

void Band::forEachSign(std::string_view pattern, const std::function<void(char, double, double)>& play) {
    for (std::size_t step = 0; step < pattern.size(); ++step) {
        // After the last sign the search gives `npos`, which `min` turns into the end of the bar.
        // In "x.x...x." the second x is at step 2 and the next at step 6, so it lasts from beat 1
        // to beat 3.
        const std::size_t next = std::min(pattern.find_first_not_of('.', step + 1), pattern.size());
        if (pattern[step] != '.')
            play(pattern[step], double(step) / 2, double(next) / 2);
    }
}

// Adds to what is there and lengthens the track with silence when needed. `start` must not be
// negative, as it becomes an unsigned index. Sums may exceed full scale until `play` applies the
// gain.
void Band::mix(const Samples& sound, double start, float level) {
    const auto first = std::size_t(std::lround(start * SAMPLE_RATE));
    _track.resize(std::max(_track.size(), first + sound.size()));
    for (std::size_t i = 0; i < sound.size(); ++i)
        _track[first + i] += sound[i] * level;
}

} // namespace fretzel::server
