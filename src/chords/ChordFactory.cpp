/*
 * Gives access to one shared provider and works out note names by walking the note table a
 * semitone at a time.
 */
#include "chords/ChordFactory.h"

namespace fretzel {

const GuitarChordProvider& ChordFactory::chordProvider() {
    static const GuitarChordProvider provider;
    return provider;
}

std::string_view ChordFactory::getNoteName(std::string_view stringName, int fretNum) {
    auto note = Consts::NOTE_FUNC.find(stringName);
    if (note == Consts::NOTE_FUNC.end())
        return {};
    // Whole octaves are skipped: with twelve pitch classes, fret 15 takes 3 steps, just as fret 3
    // does.
    for (int semitones = fretNum % Consts::PITCH_CLASSES; semitones > 0; --semitones)
        note = Consts::NOTE_FUNC.find(note->second);
    return note->first;
}

double ChordFactory::getNotePosFreq(std::string_view stringName, int fretNum) {
    return chordProvider().getFreq(stringName, fretNum);
}

} // namespace fretzel
