#pragma once

#include "backing/Instruments.h"
#include "courses/Music.h"

#include <functional>

namespace fretzel::server {

/// Drums, bass and keys that accompany a lesson.
///
/// A loudspeaker leaks into the microphone, and the application must not take the band for the pupil. So
/// the bass stays below the guitar's lowest note and sounds without gaps, which makes it the note that
/// the application hears, and the keys stay above the lessons' notes.
class Band {
public:
    /// The whole backing track, from the count-in to the last chord. `tempo` is in percent.
    static Samples play(const Music& music, int tempo);

private:
    Band(const Music& music, int tempo) : _music(music), _stretch(double(FULL_TEMPO) / tempo) {}

    void playCountIn();
    void playBar(int number, const Bar& bar);
    void playEnding();
    void playChord(const Harmony& harmony, double start, double seconds, float level);
    /// Calls `play` for each sign of a pattern, with its beat and the beat of the next sign.
    static void forEachSign(std::string_view pattern, const std::function<void(char, double, double)>& play);
    void mix(const Samples& sound, double start, float level);
    double secondsAt(int bar, double beat) const { return _music.secondsAt(bar, beat) * _stretch; }

    const Music& _music;
    double _stretch;
    std::map<char, Samples> _drums{{'k', instruments::kick()},
                                   {'s', instruments::snare()},
                                   {'r', instruments::stick()},
                                   {'h', instruments::hiHat()}};
    Samples _track;
};

} // namespace fretzel::server
