/*
 * Builds the key by putting a blank before every fret but the first.
 */
#include "chords/ChordPosition.h"

namespace fretzel {

ChordPosition::ChordPosition(const StringPosition& frets) {
    for (const int fret : frets) {
        if (!_key.empty())
            _key += ' ';
        _key += std::to_string(fret);
    }
}

} // namespace fretzel
