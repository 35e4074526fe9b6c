/*
 * Finds the two table frequencies that enclose a measured one and keeps the nearer note.
 */
#include "core/TuneObj.h"

#include "core/Consts.h"

#include <algorithm>

namespace fretzel {

TuneObj::TuneObj(double val) {
    const auto& freqs = Consts::DETAILED_FREQS;
    const auto above = std::ranges::upper_bound(freqs, val);
    // The last table frequency itself also gives no note, since no entry lies above it.
    if (above == freqs.begin() || above == freqs.end())
        return;
    const auto below = above - 1;
    const auto nearest = *above - val < val - *below ? above : below;
    const std::string& note = Consts::DETAILED_NOTES[nearest - freqs.begin()];
    _hz = Consts::roundHz(val);
    _closestNote = note.substr(0, note.find(Consts::NOTE_SPLITTER));
}

} // namespace fretzel
