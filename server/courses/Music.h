#pragma once

#include "courses/ChordBook.h"

#include <array>

namespace fretzel::server {

/// The speeds, in percent, at which every lesson can be played besides full speed.
inline constexpr std::array SLOWER_TEMPOS{75, 50};
inline constexpr int FULL_TEMPO = 100;

enum class Groove { Folk, Pop, Ballad, Shuffle };
enum class Stroke { None, Down, Up };

/// A note or a chord for the pupil. Times are in beats from the start of its bar.
struct Note {
    double start = 0;
    double heldUntil = 0; ///< 0 unless the note has to be held; may lie beyond the bar.
    std::vector<Position> positions;
    char pluckingFinger = 0; ///< 'P', 'I', 'M', 'A' or 'C'; 0 for none.
    Stroke stroke = Stroke::None;
};

/// A chord for the band.
struct Harmony {
    int root = 0; ///< Semitones above C.
    bool minor = false;
    bool seventh = false;
};

struct Bar {
    std::vector<Harmony> harmonies; ///< They share the bar evenly.
    std::vector<Note> notes;
};

/// What is played in a lesson. The notation that the application gets and the backing track are both
/// timed by this class, which keeps them together.
class Music {
public:
    /// The band plays these before the first bar: one of count-in and one of groove.
    static constexpr int LEAD_IN_BARS = 2;

    Music(const TextFile& lesson, const ChordBook& chords);

    const std::vector<Bar>& bars() const { return _bars; }
    int beatsPerBar() const { return _beatsPerBar; }
    Groove groove() const { return _groove; }

    /// When a beat of a bar sounds at full tempo, in seconds from the start of the backing track.
    /// The bars of the lead-in have negative numbers. Half beats come late in a shuffle.
    double secondsAt(int bar, double beat) const;

    /// The notes in the application's lesson notation.
    std::string notation() const;

private:
    int _beatsPerMinute;
    int _beatsPerBar;
    Groove _groove;
    std::vector<Bar> _bars;
};

} // namespace fretzel::server
