#pragma once

#include "backing/Instruments.h"
#include "courses/Music.h"

#include <functional>

namespace fretzel::server {

/// Drums, bass and keys that accompany a lesson.
///
/// A loudspeaker leaks into the microphone, and the application must neither take the band for the pupil nor
/// lose the pupil in it. It listens for the strongest tone that has four harmonics, however quiet. So the
/// keys, which have four, play without gaps and above the lessons' notes: with the guitar silent they are
/// what is heard, and they match nothing. The bass has only two, and stays in the guitar's own octave; an
/// octave lower it would borrow a chord's notes as its harmonics and drown the chord.
class Band {
public:
    /// The whole backing track, from the count-in to the last chord. `tempo` is in percent.
    static Samples play(const Music& music, int tempo);

private:
    Band(const Music& music, int tempo) : _music(music), _stretch(double(FULL_TEMPO) / tempo) {}

    void playCountIn();
    void playBar(int number, const Bar& bar);
    void playEnding();
    void playChord(const std::vector<int>& pitches, double start, double seconds, float level);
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
